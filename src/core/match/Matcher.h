// The text matcher: decides, one document at a time, whether a document satisfies the
// keyword of a dive and where the keyword occurs, and reports the file and each hit to the
// result list. One matcher exists per dive; it is prepared once and then asked to search
// every document the dive opens.
#pragma once

#include "core/keyword/KeyPiece.h"
#include "core/match/SearchMethod.h"
#include "core/text/CDString.h"

#include <memory>

class CMetaCharSet;
class COuterExpr;
class IScanTarget;

// What a matcher is prepared from: the keyword and switches of the dive (FindSpec), the
// current search method, the live metacharacter set and the compiled keyword expression.
struct MatcherSetup {
    CDString strKeyword;
    int fMetaChars = 0;                       // the keyword is an expression
    SearchMethod method;                      // the decoded current search method
    const CMetaCharSet* pMetaChars = nullptr; // the live set; needed when fMetaChars
    COuterExpr* pExpr = nullptr;              // the compiled keyword when fMetaChars; borrowed
};

class CMatcher {
public:
    CMatcher() = default;
    virtual ~CMatcher();
    CMatcher(const CMatcher&) = delete;
    CMatcher& operator=(const CMatcher&) = delete;

    // 1 when ready to search, 0 when memory ran out while a piece was compiled or created.
    virtual int Prepare(const MatcherSetup& setup) = 0;
    // Compiles the piece's text under the prepared options: 1, or 0 when memory ran out.
    virtual int CompilePiece(CKeyPiece& piece) = 0;
    // Searches the document `target` has open, from its beginning: 1 when the dive may go
    // on with the next document, 0 when it must stop (cancelled, read error, or the result
    // list refused an entry).
    virtual int SearchDocument(IScanTarget& target) = 0;

protected:
    std::unique_ptr<CKeyPiece> pPiece; // the single piece of plain mode
};
