/*
 * Checks the plain-value layer between the options record and the dialog pages. The FieldsOf
 * functions turn part of the record into field values, and the matching Store functions check
 * those values and write them back. The dive, list and conversion stores answer false and put up a
 * box when a field is refused; the start page's store gives no answer to check. A number typed as
 * text can fail in two ways, as no integer or as out of range, each with its own message.
 */
#include "forms/OptionPageFields.h"

#include "core/text/StringTable.h"
#include "files/DocumentEncoding.h"
#include "forms/NumberField.h"
#include "platform/ProfileFile.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class OptionPageFieldsTest : public ::testing::Test {
protected:
    // dir has to stay declared before profile, and profile before options: each is built from the
    // earlier one, and initialisation follows the order of declaration, not the order written
    // here.
    OptionPageFieldsTest()
        : profile(CProfileFile::Open((dir.path() / "zolvane.INI").string())), options(profile) {}

    // A record with every field of the pages away from its default.
    COptions Edited() const {
        COptions edited(options);
        edited.fSound = edited.fToTopWin = edited.fMetaHelp = edited.fNoErrDsp = 0;
        edited.fIcon = 1;
        // A whole number of kilobytes, because the page shows kilobytes: 1500 would come back as 1
        // * 1024 = 1024 and break the round trip.
        edited.iReadSize = 300 * 1024;
        edited.FindFileEnt = {"*.md", "*.rst;*.txt"};
        edited.fDir = 0;
        edited.fFile = 0;
        edited.OptDispNum = 2;
        edited.fDispDoc = edited.fDragServer = edited.fDefTagAuto = 0;
        edited.iMaxLines = 777;
        edited.Editer = "/usr/bin/gedit";
        edited.ExeParam = {"gedit +"};
        edited.fFTLha = edited.fFTZip = 0;
        edited.optFTRemain = 1;
        edited.optEncoding = ecShiftJis;
        edited.iThreads = 5;
        // Has to be a folder that exists, since StoreConvFields refuses one that cannot be
        // entered.
        edited.strFTWorkPath = dir.str().c_str();
        return edited;
    }

    std::string LastBox() const { return ports.boxes.empty() ? "" : ports.boxes.back().text; }

    TempDir dir;
    FakePorts ports;
    CProfileFile& profile;
    COptions options;
};

// Blanks around the number and a single sign are accepted, but trailing letters, an inner blank, a
// second sign or a hex prefix make the whole text fail. 99999999999 is all digits yet exceeds a
// 32-bit int, so it is refused and not cut down.
TEST(NumberField, ReadsTheWholeTextAsADecimalInteger) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"12", true, 12},         {" 7\t", true, 7}, {"-3", true, -3},
                          {"+4", true, 4},          {"", false, 0},    {"12kb", false, 0},
                          {"1 2", false, 0},        {"+-1", false, 0}, {"0x10", false, 0},
                          {"99999999999", false, 0}};
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseIntegerText(c.text, value), c.ok) << c.text;
        // What a refusal leaves in value is not checked, so callers should not rely on it.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The fields of the edited record go into a copy that still has the defaults, so a field lost on
// the way keeps its default and differs. That works only as long as Edited moves each compared
// field away from its default.
TEST_F(OptionPageFieldsTest, EveryPageRoundTripsTheRecord) {
    const COptions edited = Edited();
    COptions stored(options);
    EXPECT_TRUE(StoreDiveFields(DiveFieldsOf(edited), stored));
    EXPECT_TRUE(StoreListFields(ListFieldsOf(edited), stored));
    StoreStartFields(StartFieldsOf(edited), stored);
    EXPECT_TRUE(StoreConvFields(ConvFieldsOf(edited, true, true), stored));
    EXPECT_TRUE(ports.boxes.empty());

    // Takes a pointer to member, so one check serves the whole list below. A braced list in a
    // range-for needs elements of a single type, which is why the lists and texts are compared
    // separately after it.
    auto same = [&](auto member) { return edited.*member == stored.*member; };
    for (auto flag :
         {&COptions::fSound, &COptions::fToTopWin, &COptions::fIcon, &COptions::fMetaHelp,
          &COptions::fNoErrDsp, &COptions::iReadSize, &COptions::fDir, &COptions::fFile,
          &COptions::OptDispNum, &COptions::fDispDoc, &COptions::fDragServer, &COptions::iMaxLines,
          &COptions::fDefTagAuto, &COptions::fFTLha, &COptions::fFTZip, &COptions::optFTRemain,
          &COptions::optEncoding, &COptions::iThreads})
        EXPECT_TRUE(same(flag));
    EXPECT_EQ(stored.FindFileEnt, edited.FindFileEnt);
    EXPECT_EQ(stored.ExeParam, edited.ExeParam);
    EXPECT_EQ(stored.Editer, edited.Editer);
    EXPECT_EQ(stored.strFTWorkPath, edited.strFTWorkPath);
}

TEST_F(OptionPageFieldsTest, ReadBufferIsWholeKilobytesFromOneTo500) {
    // The display cuts down to whole kilobytes: 1500 / 1024 gives 1.
    options.iReadSize = 1500;
    EXPECT_EQ(DiveFieldsOf(options).readKb, "1");
    struct Case {
        const char* typed;
        int bytes; // 0: refused
        int message;
    };
    const Case cases[] = {{"500", 512000, 0},
                          {"1", 1024, 0},
                          {"0", 0, IDS_PARSE_INT_RANGE},
                          {"501", 0, IDS_PARSE_INT_RANGE},
                          {"abc", 0, IDS_PARSE_INT},
                          {"", 0, IDS_PARSE_INT}};
    for (const Case& c : cases) {
        // Clearing the boxes and setting 2048 again keeps the cases apart: the box count belongs
        // to this case alone, and a refused value must leave 2048 standing.
        ports.boxes.clear();
        options.iReadSize = 2048;
        DivePageFields fields = DiveFieldsOf(options);
        fields.readKb = c.typed;
        EXPECT_EQ(StoreDiveFields(fields, options), c.bytes != 0) << c.typed;
        EXPECT_EQ(options.iReadSize, c.bytes ? c.bytes : 2048) << c.typed;
        ASSERT_EQ(ports.boxes.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconExclamation);
        }
    }
    // The table ends with the empty text, so the last box is the one for no integer. The range
    // message needs a store of its own to become the last.
    EXPECT_EQ(LastBox(), "Please enter an integer.");
    DivePageFields fields = DiveFieldsOf(options);
    fields.readKb = "0";
    StoreDiveFields(fields, options);
    EXPECT_EQ(LastBox(), "Please enter an integer between 1 and 500.");
}

TEST_F(OptionPageFieldsTest, RowLimitIsFrom50To10000) {
    for (const char* refused : {"49", "10001", "many"}) {
        ListPageFields fields = ListFieldsOf(options);
        fields.maxLines = refused;
        EXPECT_FALSE(StoreListFields(fields, options)) << refused;
    }
    // Boxes pile up over the three refusals, so the front one belongs to 49, just under the lower
    // limit.
    EXPECT_EQ(ports.boxes.front().text, "Please enter an integer between 50 and 10000.");
    ListPageFields fields = ListFieldsOf(options);
    fields.maxLines = "10000";
    EXPECT_TRUE(StoreListFields(fields, options));
    EXPECT_EQ(options.iMaxLines, 10000);
}

// OptDispNum holds two controls in one number: 0 is the box off, 1 and 2 are the box on with radio
// 0 or 1. With the box on, the stored value is positionKind + 1.
TEST_F(OptionPageFieldsTest, PositionBoxAndRadiosStandForTheWayPositionsShow) {
    options.OptDispNum = 2;
    ListPageFields fields = ListFieldsOf(options);
    EXPECT_TRUE(fields.position);
    EXPECT_EQ(fields.positionKind, 1);
    EXPECT_TRUE(fields.radiosEnabled);

    fields.position = false;
    // Setting position alone leaves the radios as they were; this call has to follow it, as after
    // a click.
    PositionBoxClicked(fields);
    EXPECT_FALSE(fields.radiosEnabled);
    EXPECT_TRUE(StoreListFields(fields, options));
    EXPECT_EQ(options.OptDispNum, 0);

    fields.position = true;
    PositionBoxClicked(fields);
    EXPECT_TRUE(fields.radiosEnabled);
    // The earlier kind of 1 does not survive switching the box off and on. The first radio is
    // chosen again, so 1 is stored and not the original 2.
    EXPECT_EQ(fields.positionKind, 0);
    EXPECT_TRUE(StoreListFields(fields, options));
    EXPECT_EQ(options.OptDispNum, 1);
}

TEST_F(OptionPageFieldsTest, EncodingsOfferedKeepAChoiceTheDialogDoesNotOffer) {
    // The page's encoding field is an index into this list, not an encoding value. A record that
    // holds ecEucJp gets it appended as index 2, so that loading and storing the page keeps it;
    // index 1 is ecShiftJis in either list.
    EXPECT_EQ(EncodingChoices(options), (std::vector<int>{ecAuto, ecShiftJis}));
    options.optEncoding = ecEucJp;
    EXPECT_EQ(EncodingChoices(options), (std::vector<int>{ecAuto, ecShiftJis, ecEucJp}));
    ConvPageFields fields = ConvFieldsOf(options, true, true);
    EXPECT_EQ(fields.encoding, 2);
    EXPECT_TRUE(StoreConvFields(fields, options));
    EXPECT_EQ(options.optEncoding, ecEucJp);
    fields.encoding = 1;
    EXPECT_TRUE(StoreConvFields(fields, options));
    EXPECT_EQ(options.optEncoding, ecShiftJis);
}

TEST_F(OptionPageFieldsTest, ThreadsAreFromZeroTo256) {
    struct Case {
        const char* typed;
        bool taken;
        int threads;
    };
    const Case cases[] = {{"0", true, 0},   {"1", true, 1},    {"256", true, 256},
                          {"-1", false, 0}, {"257", false, 0}, {"two", false, 0}};
    for (const Case& c : cases) {
        // Starts outside the accepted range, so a number that was taken but never written would
        // show up in the comparison.
        int threads = -7;
        EXPECT_EQ(ReadThreadsField(c.typed, threads), c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(threads, c.threads) << c.typed;
        }
    }
    EXPECT_EQ(LastBox(), "Please enter an integer.");
}

TEST_F(OptionPageFieldsTest, ArchiveBoxesFollowTheLibrariesAndKeepTheirValues) {
    // The two values differ so that a mix-up of the boxes would show. Passing false for both
    // libraries disables the boxes, yet the store must bring back 1 and 0 and not clear them.
    options.fFTLha = 1;
    options.fFTZip = 0;
    ConvPageFields fields = ConvFieldsOf(options, false, false);
    EXPECT_FALSE(fields.lhaEnabled || fields.zipEnabled);
    EXPECT_TRUE(StoreConvFields(fields, options));
    EXPECT_EQ(options.fFTLha, 1);
    EXPECT_EQ(options.fFTZip, 0);
}

TEST_F(OptionPageFieldsTest, WorkFolderThatCannotBeEnteredIsRefused) {
    CDString before = options.strFTWorkPath;
    for (const char* folder : {"", "/no/such/folder"}) {
        ConvPageFields fields = ConvFieldsOf(options, true, true);
        fields.workPath = (folder[0] ? folder : "");
        // Changed along with the bad folder to show that a refused store leaves the record whole:
        // optFTRemain must still be 0, so the folder has to be checked before this field is
        // written.
        fields.remain = 1;
        EXPECT_FALSE(StoreConvFields(fields, options)) << folder;
        EXPECT_EQ(options.strFTWorkPath, before);
        EXPECT_EQ(options.optFTRemain, 0);
        EXPECT_EQ(ports.boxes.back().text, LoadStringText(IDS_PATH_NOT_FOUND));
        EXPECT_EQ(ports.boxes.back().type, BoxType::Ok | BoxType::IconInformation);
    }
}

} // namespace
