/*
 * Declares a concrete grouping node that adds construction and cloning, while child handling and
 * storage come from X3DGroupingNode.
 */
#ifndef VORLAN_GL_NODES_GROUPING_GROUP_H
#define VORLAN_GL_NODES_GROUPING_GROUP_H

#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::GL {

/// A plain grouping node.
class Group : public X3DGroupingNode {
public:
  Group();
  ~Group() override;

  X3DAbstractNode* clone() const override;

protected:
  Group(const Group& other);
};

}  // namespace Vorlan::GL

#endif
