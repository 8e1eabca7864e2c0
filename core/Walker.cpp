/*
 * Walks a node graph recursively and calls the visitor's functions around each node.
 */
#include <vorlan/core/Walker.h>

#include <vorlan/core/Visitor.h>
#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan {

Walker::~Walker() = default;

void Walker::walk(X3DAbstractNode*) const {}

void DFSWalker::walk(X3DAbstractNode* node) const {
  if (!node || !visitor_) return;
  visitor_->enter(node);
  X3DAbstractNodeList children = node->getChildList();
  // Visited nodes are not remembered, so on a cycle only walkOn can stop the recursion.
  for (X3DAbstractNode* child : children)
    if (child && visitor_->walkOn(node, child)) walk(child);
  visitor_->leave(node);
}

}  // namespace Vorlan
