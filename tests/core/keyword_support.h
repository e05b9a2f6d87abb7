// Shared pieces of the keyword compiler tests: a registered-keyword store in memory and a
// compiler with its message boxes recorded.
#pragma once

#include "core/keyword/KeywordReferences.h"
#include "core/keyword/MetaCharSet.h"
#include "core/keyword/OuterExpr.h"
#include "core/text/StringTable.h"
#include "support/FakePorts.h"

#include <map>
#include <string>
#include <vector>

class CMapKeywords : public IKeywordLookup {
public:
    std::map<std::string, std::string> entries;
    CDString Lookup(const CDString& name) const override {
        auto found = entries.find(name.c_str());
        return found == entries.end() ? CDString() : CDString(found->second.c_str());
    }
};

struct KeywordCompiler {
    FakePorts ports;
    CMetaCharSet metaChars; // the standard set
    CMapKeywords store;
    COuterExpr expr;

    int Compile(const char* keyword) { return expr.CompileKeyword(keyword, metaChars, store); }

    // The message the compiler names for its refusal, 0 after an accepted keyword.
    int Refusal() const { return expr.RefusalMessage(); }

    const CInnerExpr& Operand(int token) const {
        return *expr.nodes.at(static_cast<std::size_t>(token)).pInner;
    }
    // The inner tokens of every operand, in order.
    std::vector<std::string> InnerTokens() const {
        std::vector<std::string> tokens;
        for (const CExprNode& node : expr.nodes)
            if (node.pInner)
                tokens.push_back(node.pInner->strTokens);
        return tokens;
    }
    // The piece texts of every operand, in order.
    std::vector<std::string> PieceTexts() const {
        std::vector<std::string> texts;
        for (const CExprNode& node : expr.nodes)
            if (node.pInner)
                for (const CExprNode& piece : node.pInner->nodes)
                    if (piece.pPiece)
                        texts.push_back(piece.pPiece->strText.c_str());
        return texts;
    }
};
