/*
 * Pins down the rules for editing a list of names: which edits are allowed, and where the selected
 * index lands after one. The edit functions change the list and the index in place, so the table
 * compares both after a single call.
 */
#include "forms/EntryNameRules.h"

#include <gtest/gtest.h>

namespace {

using namespace EntryNameRules;

const EntryNames kThree = {"a", "b", "c"};

TEST(EntryNameRulesTest, EnableRules) {
    EXPECT_FALSE(CanAdd(""));
    EXPECT_TRUE(CanAdd("x"));
    // Inserting needs an entry to insert before as well as a name, so an empty list refuses it
    // while adding needs only the name.
    EXPECT_FALSE(CanInsert("x", {}));
    EXPECT_FALSE(CanInsert("", kThree));
    EXPECT_TRUE(CanInsert("x", kThree));
    EXPECT_FALSE(CanRename(""));
    EXPECT_TRUE(CanRename("x"));
    // The second argument demands that one entry remain, so a list of one cannot lose its entry
    // but a list of three can.
    EXPECT_FALSE(CanDelete({"a"}, true));
    EXPECT_TRUE(CanDelete({"a"}, false));
    EXPECT_TRUE(CanDelete(kThree, true));
}

enum class Edit { Add, Insert, Rename, Delete, DeleteKeepOne };

// The index follows the new entry, or after a deletion the one that took its place. Deleting index
// 2 of three leaves 1, the new last entry, and deleting the only entry gives -1. An empty name
// leaves both list and index alone, and inserting at -1 goes to the front.
TEST(EntryNameRulesTest, IndexRules) {
    struct Case {
        const char* what;
        Edit edit;
        EntryNames names;
        int index;
        const char* name;
        EntryNames expected;
        int expectedIndex;
    } cases[] = {
        {"add to an empty list", Edit::Add, {}, -1, "x", {"x"}, 0},
        {"add at the end", Edit::Add, kThree, 0, "x", {"a", "b", "c", "x"}, 3},
        {"add nothing", Edit::Add, kThree, 1, "", kThree, 1},
        {"insert before the third", Edit::Insert, kThree, 2, "x", {"a", "b", "x", "c"}, 2},
        {"insert before the first", Edit::Insert, kThree, 0, "x", {"x", "a", "b", "c"}, 0},
        {"insert without selection", Edit::Insert, kThree, -1, "x", {"x", "a", "b", "c"}, 0},
        {"rename", Edit::Rename, kThree, 1, "x", {"a", "x", "c"}, 1},
        {"rename to a name in the list", Edit::Rename, kThree, 1, "c", {"a", "c", "c"}, 1},
        {"rename to nothing", Edit::Rename, kThree, 1, "", kThree, 1},
        {"delete the first", Edit::Delete, kThree, 0, "a", {"b", "c"}, 0},
        {"delete the last", Edit::Delete, kThree, 2, "c", {"a", "b"}, 1},
        {"delete the only", Edit::Delete, {"a"}, 0, "a", {}, -1},
        {"keep the only", Edit::DeleteKeepOne, {"a"}, 0, "a", {"a"}, 0},
        {"delete one of three keeping one", Edit::DeleteKeepOne, kThree, 1, "b", {"a", "c"}, 1},
        {"delete without selection", Edit::Delete, kThree, -1, "", kThree, -1},
    };
    for (const Case& c : cases) {
        // The edits work in place, so they run on copies and the case keeps its starting values.
        EntryNames names = c.names;
        int index = c.index;
        switch (c.edit) {
        case Edit::Add:
            Add(names, c.name, index);
            break;
        case Edit::Insert:
            Insert(names, c.name, index);
            break;
        case Edit::Rename:
            Rename(names, c.name, index);
            break;
        case Edit::Delete:
            Delete(names, index, false);
            break;
        case Edit::DeleteKeepOne:
            Delete(names, index, true);
            break;
        }
        EXPECT_EQ(names, c.expected) << c.what;
        EXPECT_EQ(index, c.expectedIndex) << c.what;
    }
}

} // namespace
