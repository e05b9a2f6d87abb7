/*
 * Moves option values between the options record and plain page structs, turning int flags into
 * bools and bounded numbers into text and back. The stores that can refuse do their checking
 * before the first assignment, so a refusal leaves the record as it was. The encoding travels as
 * an index into a list derived from the record, so filling and storing must see the same
 * optEncoding.
 */
#include "forms/OptionPageFields.h"

#include "core/text/StringTable.h"
#include "files/DocumentEncoding.h"
#include "files/FolderUtil.h"
#include "forms/NumberField.h"
#include "platform/Ports.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <algorithm>
#include <iterator>

namespace {

int Flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

DivePageFields DiveFieldsOf(const COptions& options) {
    DivePageFields fields;
    fields.sound = options.fSound != 0;
    fields.toTopWin = options.fToTopWin != 0;
    fields.icon = options.fIcon != 0;
    fields.metaHelp = options.fMetaHelp != 0;
    fields.noErrDsp = options.fNoErrDsp != 0;
    // Integer division drops a partial kilobyte: 1536 bytes show as "1", and storing that page
    // writes back 1024.
    fields.readKb = std::to_string(options.iReadSize / 1024);
    fields.fileTypes = options.FindFileEnt;
    return fields;
}

bool StoreDiveFields(const DivePageFields& fields, COptions& options) {
    int kilobytes = 0;
    if (!ReadIntegerField(fields.readKb, kMinReadKb, kMaxReadKb, kilobytes))
        return false;
    options.iReadSize = kilobytes * 1024;
    options.fSound = Flag(fields.sound);
    options.fToTopWin = Flag(fields.toTopWin);
    options.fIcon = Flag(fields.icon);
    options.fMetaHelp = Flag(fields.metaHelp);
    options.fNoErrDsp = Flag(fields.noErrDsp);
    options.FindFileEnt = fields.fileTypes;
    return true;
}

ListPageFields ListFieldsOf(const COptions& options) {
    ListPageFields fields;
    fields.dir = options.fDir != 0;
    fields.file = options.fFile != 0;
    fields.position = options.OptDispNum > 0;
    // OptDispNum packs box and radio into one number: 0 is off, 1 line numbers, 2 byte positions.
    // Off would give -1 here, so the clamp selects the first radio button.
    fields.positionKind = std::clamp(options.OptDispNum - 1, 0, 1);
    fields.radiosEnabled = fields.position;
    fields.dispDoc = options.fDispDoc != 0;
    fields.dragServer = options.fDragServer != 0;
    fields.maxLines = std::to_string(options.iMaxLines);
    return fields;
}

bool StoreListFields(const ListPageFields& fields, COptions& options) {
    int maxLines = 0;
    if (!ReadIntegerField(fields.maxLines, kMinMaxLines, kMaxMaxLines, maxLines))
        return false;
    // The reverse packing: a checked box with kind 1 stores 2. An unchecked box stores 0, so the
    // radio choice is not remembered.
    options.OptDispNum = fields.position ? fields.positionKind + 1 : 0;
    options.fDispDoc = Flag(fields.dispDoc);
    options.fFile = Flag(fields.file);
    options.fDir = Flag(fields.dir);
    options.fDragServer = Flag(fields.dragServer);
    options.iMaxLines = maxLines;
    return true;
}

void PositionBoxClicked(ListPageFields& fields) {
    fields.radiosEnabled = fields.position;
    if (fields.position)
        fields.positionKind = 0;
}

StartPageFields StartFieldsOf(const COptions& options) {
    return {options.fDefTagAuto != 0, options.Editer, options.ExeParam};
}

void StoreStartFields(const StartPageFields& fields, COptions& options) {
    options.ExeParam = fields.exeParams;
    options.fDefTagAuto = Flag(fields.defTagAuto);
    options.Editer = fields.editor;
}

std::vector<int> EncodingChoices(const COptions& options) {
    std::vector<int> choices = {ecAuto, ecShiftJis};
    // The extra choice always lands at index 2, and only when it differs from the first two, so
    // the list has no duplicates.
    if (std::find(choices.begin(), choices.end(), options.optEncoding) == choices.end())
        choices.push_back(options.optEncoding);
    return choices;
}

const char* EncodingChoiceLabel(int choice) {
    static const char* const labels[] = {"文書ごとに判別", "Shift-JIS のみ", "UTF-8 のみ",
                                         "EUC-JP のみ",    "JIS のみ",       "UTF-16 のみ"};
    // The encoding value itself is the index, not its position in EncodingChoices, so the labels
    // must stay in the order of the encoding constants. A value outside the table gets an empty
    // label.
    return choice >= 0 && choice < static_cast<int>(std::size(labels)) ? labels[choice] : "";
}

ConvPageFields ConvFieldsOf(const COptions& options, bool lhaLoaded, bool zipLoaded) {
    ConvPageFields fields;
    fields.lha = options.fFTLha != 0;
    fields.zip = options.fFTZip != 0;
    fields.lhaEnabled = lhaLoaded;
    fields.zipEnabled = zipLoaded;
    fields.workPath = options.strFTWorkPath;
    fields.remain = std::clamp(options.optFTRemain, 0, 1);
    std::vector<int> choices = EncodingChoices(options);
    // The search cannot miss, because EncodingChoices adds the record's own encoding when it is
    // not one of the fixed two.
    fields.encoding = static_cast<int>(
        std::find(choices.begin(), choices.end(), options.optEncoding) - choices.begin());
    fields.threads = options.iThreads;
    return fields;
}

bool StoreConvFields(const ConvPageFields& fields, COptions& options) {
    if (!FolderExists(fields.workPath)) {
        BoxMessage(IDS_PATH_NOT_FOUND, BoxType::Ok | BoxType::IconInformation);
        return false;
    }
    // Must be built before optEncoding is overwritten below, since the list depends on the old
    // value.
    std::vector<int> choices = EncodingChoices(options);
    options.fFTLha = Flag(fields.lha);
    options.fFTZip = Flag(fields.zip);
    options.optFTRemain = fields.remain;
    // at() throws std::out_of_range for an index outside the list, a negative one included, as the
    // cast makes it huge.
    options.optEncoding = choices.at(static_cast<std::size_t>(fields.encoding));
    options.iThreads = fields.threads;
    options.strFTWorkPath = fields.workPath;
    return true;
}

bool ReadThreadsField(const std::string& typed, int& threads) {
    return ReadIntegerField(typed, 0, COptions::kMaxThreads, threads);
}
