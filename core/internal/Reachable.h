#ifndef VORLAN_CORE_INTERNAL_REACHABLE_H
#define VORLAN_CORE_INTERNAL_REACHABLE_H

#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan {
namespace internal {

/// Adds the root and every node below it, through the child lists, to
/// `reachable`; a node reached twice is gone through once, so a cycle ends.
inline void addReachable(X3DAbstractNode* root, NodeSet& reachable) {
  if (!reachable.insert(root)) return;
  std::vector<X3DAbstractNode*> pending{root};
  while (!pending.empty()) {
    X3DAbstractNode* node = pending.back();
    pending.pop_back();
    for (X3DAbstractNode* child : node->getChildList())
      if (reachable.insert(child)) pending.push_back(child);
  }
}

}  // namespace internal
}  // namespace Vorlan

#endif
