/*
 * Names the node type and clones it through a copy that shares the children.
 */
#include <vorlan/gl/nodes/Grouping/Group.h>

namespace Vorlan::GL {

Group::Group() { defineTypeName(this, "Group", "Grouping", ""); }

Group::Group(const Group& other) = default;

Group::~Group() = default;

X3DAbstractNode* Group::clone() const { return new Group(*this); }

}  // namespace Vorlan::GL
