/*
 * Implements a group that keeps its own child list: the slot table says which nodes the list
 * accepts, while the bounding box base does the attribute reading and writing.
 */
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<StaticGroup>& StaticGroup::slots() {
  using Slots = SlotTable<StaticGroup>;
  // Built on first use and never deleted, so pointers handed out by childRules stay valid even
  // during static destruction.
  static const Slots& table = *new Slots("StaticGroup", {Slots::list<X3DChildNode>(&StaticGroup::children_)});
  return table;
}

const ChildRules* StaticGroup::childRules() const { return &slots(); }

StaticGroup::StaticGroup() { defineTypeName(this, "StaticGroup", "Grouping", ""); }

StaticGroup::StaticGroup(const SFVec3f& bboxCenter, const SFVec3f& bboxSize)
    : X3DBoundedObject(bboxCenter, bboxSize) {
  defineTypeName(this, "StaticGroup", "Grouping", "");
}

// The copied slot is bound to this node, not to the source.
StaticGroup::StaticGroup(const StaticGroup& other)
    : X3DChildNode(other), X3DBoundedObject(other), children_(this, other.children_) {}

StaticGroup::~StaticGroup() = default;

X3DAbstractNode* StaticGroup::clone() const { return new StaticGroup(*this); }

void StaticGroup::load(const X3DFileElement* element) { X3DBoundedObject::load(element); }

SFString& StaticGroup::write(SFString& out) const { return X3DBoundedObject::write(out); }

}  // namespace Vorlan::X3D
