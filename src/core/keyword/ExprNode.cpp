/*
 * The special members are defined here because the header only declares CInnerExpr, and destroying
 * a unique_ptr to it needs the complete type.
 */
#include "core/keyword/ExprNode.h"

#include "core/keyword/InnerExpr.h"

CExprNode::CExprNode() : nKind(nkEmpty) {}

CExprNode::CExprNode(std::unique_ptr<CKeyPiece> piece) : nKind(nkPiece), pPiece(std::move(piece)) {}

CExprNode::CExprNode(std::unique_ptr<CInnerExpr> inner)
    : nKind(nkInner), pInner(std::move(inner)) {}

CExprNode::CExprNode(CExprNode&& other) noexcept = default;

CExprNode& CExprNode::operator=(CExprNode&& other) noexcept = default;

CExprNode::~CExprNode() = default;
