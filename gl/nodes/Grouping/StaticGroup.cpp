/*
 * Keeps one child-rule table for the whole class, which each node, clones included, hands out
 * through the virtual childRules.
 */
#include <vorlan/gl/nodes/Grouping/StaticGroup.h>

#include <vorlan/gl/nodes/internal/SlotTable.h>

namespace Vorlan::GL {

const SlotTable<StaticGroup>& StaticGroup::slots() {
  using Slots = SlotTable<StaticGroup>;
  // Built on the first call and never deleted, so the reference stays valid even for nodes
  // destroyed during program exit.
  static const Slots& table =
      *new Slots("StaticGroup", {Slots::list<X3DChildNode>(&StaticGroup::children_, Slots::duplicatesRefused)},
                 Slots::sameSetChild);
  return table;
}

const ChildRules* StaticGroup::childRules() const { return &slots(); }

StaticGroup::StaticGroup() { defineTypeName(this, "StaticGroup", "Grouping", ""); }

StaticGroup::StaticGroup(const StaticGroup& other) : X3DChildNode(other), children_(this, other.children_) {}

StaticGroup::~StaticGroup() = default;

X3DAbstractNode* StaticGroup::clone() const { return new StaticGroup(*this); }

}  // namespace Vorlan::GL
