// The operand behind one token of a keyword expression: a piece (inner level), an inner
// expression (outer level), or nothing (operator tokens).
#pragma once

#include "core/keyword/KeyPiece.h"

#include <memory>

class CInnerExpr;

class CExprNode {
public:
    enum Kind : int { nkPiece = 0, nkInner = 1, nkEmpty = 2 };

    CExprNode();
    explicit CExprNode(std::unique_ptr<CKeyPiece> piece);
    explicit CExprNode(std::unique_ptr<CInnerExpr> inner);
    CExprNode(CExprNode&& other) noexcept;
    CExprNode& operator=(CExprNode&& other) noexcept;
    ~CExprNode();

    int nKind;
    std::unique_ptr<CKeyPiece> pPiece;  // nkPiece
    std::unique_ptr<CInnerExpr> pInner; // nkInner
};
