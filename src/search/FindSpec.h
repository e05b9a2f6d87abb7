// What a dive looks for and where. The find dialog object holds the one FindSpec of the
// run; the find and file conditions dialogs edit it, the dive and the matcher read it, and
// every tag file carries its core. Besides the current values it keeps three histories
// (keywords, file types, areas), most recent first, which survive between runs in section
// FindDlg of the settings file.
#pragma once

#include "core/match/SearchMethod.h"
#include "core/text/CDString.h"
#include "core/text/PrivateForms.h"
#include "files/CDFile.h"
#include "files/CTokenList.h"
#include "search/FileConditions.h"

#include <array>
#include <memory>
#include <string>

class CDStream;
class COuterExpr;
class CProfileFile;
class IKeywordLookup;
class IPathSelection;

class FindSpec {
public:
    enum { nHistory = 21 };
    // Used entries packed at the front, most recent in slot 0; free slots are empty.
    using History = std::array<CDString, nHistory>;

    // Reads the file-condition flags, the search methods and section FindDlg of the
    // settings file (or of `profile`).
    FindSpec();
    explicit FindSpec(CProfileFile& profile);
    // Writes section FindDlg, then the file-condition flags and the search methods.
    ~FindSpec();
    FindSpec(const FindSpec&) = delete;
    FindSpec& operator=(const FindSpec&) = delete;

    void LoadProfile();
    // A failure of the first write asks the user (abort, retry, ignore); later failures
    // are not reported.
    void SaveProfile();

    // The application's keyword compiler, which keeps the compiled form of the keyword for
    // the dive, and the registered keywords its references name.
    void SetKeywordCompiler(COuterExpr& compiler, const IKeywordLookup& keywords);
    // Compiles the keyword into another expression as the keyword compiler did (a worker of
    // a parallel dive needs one of its own); false without the registered keywords or when
    // the keyword does not compile.
    bool CompileKeywordInto(COuterExpr& expr) const;

    // The keyword the matcher compiles: strKeyword, or, when strUnicodeKeyword is the same
    // keyword, that with its private forms (PrivateForms.h), which PrivateForms gives.
    CDString MatchingKeyword() const;
    CPrivateForms PrivateForms() const;

    // Run when the find dialog is confirmed, after its controls were read into the fields:
    // 1 when the search may start, 0 when the keyword was refused (the compiler
    // has said why) and the dialog must stay open.
    int PrepareSpec();
    // Puts the keyword, the prepared file types and the prepared area at the front of their
    // histories; the file type becomes the prepared text.
    void AddHistory();
    // Moves a folder to the front of the area history (files dropped on the window).
    void PutAreaFirst(const char* folder);
    // The tag-file record: keyword, prepared file types, prepared area, fSubDir,
    // fNoKeyword, fArc. Loading also runs AddHistory.
    void Serialize(CDStream& ar);

    FileConditions fileCond;
    CSearchMethodList methods;
    CTokenList preparedTypes; // the file types in lower case, as the dive reads them
    CDFile preparedArea;      // its path holds the area, as the dive walks it
    int fCountLines = 1;      // the matcher counts the line numbers of its hits
    int fLineText = 1;        // the matcher keeps the text of each hit line
    int fMetaChars = 0;       // the keyword is an expression with metacharacters
    CDString strKeyword;      // as typed, at most 255 bytes, may be empty
    // The keyword as typed (UTF-8) when it holds characters CP932 lacks, which strKeyword
    // keeps as the placeholder 〓; empty otherwise. Never stored.
    std::string strUnicodeKeyword;
    CDString strFileType; // file-name patterns separated by ';'
    CDString strArea;     // the folder to search
    int fSubDir = 1;
    int nMethodIndex = -1; // the method chosen in the find dialog
    int fArc = 1;          // search inside archives
    int fNoKeyword = 0;    // no keyword: the dive only lists the files
    // Files and folders the dive leaves out beyond the file types; never stored, null for
    // none.
    std::shared_ptr<const IPathSelection> pathSelection;
    History keywordHistory;
    History fileTypeHistory; // lower case
    History areaHistory;     // in the case of program paths

private:
    bool SaveFirstFlag();
    bool KeywordCompiles();

    CProfileFile& profile_;
    COuterExpr* compiler_ = nullptr;
    const IKeywordLookup* keywords_ = nullptr;
};
