/*
 * Checks the form that edits a set of metacharacters through its own copy of the texts. Load fills
 * the copy from the working set, the presets change the copy, and Store checks a whole set of
 * texts before it writes texts and kinds back. A set that fails leaves the working set as it was
 * and puts up one message box.
 */
#include "forms/MetaCharForm.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "support/FakePorts.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>

namespace {

MetaCharForm::Texts TextsOf(const CMetaCharSet& set) {
    MetaCharForm::Texts texts;
    for (int role = 0; role < CMetaCharSet::nMetaChars; ++role)
        texts[role] = set.GetText(role);
    return texts;
}

TEST(MetaCharFormTest, EachInvalidSetNamesTheFieldAtFault) {
    struct Case {
        int role;
        std::string text;
    } cases[] = {
        {0, ""}, {0, "a"}, {1, "1"}, {2, "&&&&"}, {5, ""}, {6, " "}, {8, Sjis("＼")}, {12, "^^"},
    };
    for (const Case& c : cases) {
        FakePorts ports;
        CMetaCharSet working;
        MetaCharForm form(working);
        form.Load();
        MetaCharForm::Texts texts = TextsOf(working);
        texts[c.role] = c.text.c_str();
        // The answer tells which field is at fault: role 5 gives 387 + 5 = 392, while 0 means the
        // set was stored.
        EXPECT_EQ(form.Store(texts), 387 + c.role) << c.role << " " << c.text;
        ASSERT_EQ(ports.boxes.size(), 1u);
        EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_ENTER_CHARACTER));
        EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconInformation);
        EXPECT_EQ(working.GetText(c.role), CMetaCharSet().GetText(c.role))
            << "working set untouched";
    }
}

TEST(MetaCharFormTest, AValidSetIsStoredWithItsKinds) {
    FakePorts ports;
    CMetaCharSet working;
    MetaCharForm form(working);
    form.Load();
    MetaCharForm::Texts texts = TextsOf(working);
    texts[CMetaCharSet::mcAnd] = "AND";
    texts[CMetaCharSet::mcXor] = Sjis("又").c_str();
    EXPECT_EQ(form.Store(texts), 0);
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(working.GetText(CMetaCharSet::mcAnd), "AND");
    // Store settles a kind for each role: the two new texts are plain, while the unchanged mcOr
    // stays outer.
    EXPECT_EQ(working.GetKind(CMetaCharSet::mcAnd), CMetaCharSet::mkPlain);
    EXPECT_EQ(working.GetKind(CMetaCharSet::mcXor), CMetaCharSet::mkPlain);
    EXPECT_EQ(working.GetKind(CMetaCharSet::mcOr), CMetaCharSet::mkOuter);
}

TEST(MetaCharFormTest, PresetsFillThePageCopyOnly) {
    CMetaCharSet working;
    MetaCharForm form(working);
    form.Load();
    form.ApplyBasicLike();
    EXPECT_EQ(form.Text(2), "AND");
    EXPECT_EQ(form.Text(3), "OR");
    EXPECT_EQ(form.Text(4), "XOR");
    EXPECT_EQ(form.Text(5), "NOT");
    // The preset has not reached the working set, which waits for Store.
    EXPECT_EQ(working.GetText(2), "&&");
    form.ApplyStandard();
    EXPECT_EQ(form.Text(2), "&&");
    EXPECT_EQ(form.Text(3), "||");
}

} // namespace
