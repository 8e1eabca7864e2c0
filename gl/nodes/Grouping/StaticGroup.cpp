/*
 * Sends the child operations of a static group through one slot table, which works on the
 * children_ list of the node it is given. The table is shared by all instances, so each call
 * passes *this.
 */
#include <vorlan/gl/nodes/Grouping/StaticGroup.h>

#include <vorlan/gl/nodes/internal/SlotTable.h>

namespace Vorlan::GL {

const SlotTable<StaticGroup>& StaticGroup::slots() {
  using Slots = SlotTable<StaticGroup>;
  // Built on first use and never deleted, so it stays valid for calls made while the program's
  // other statics are destroyed.
  static const Slots& table =
      *new Slots("StaticGroup", {Slots::list<X3DChildNode>(&StaticGroup::children_, Slots::duplicatesRefused)},
                 Slots::sameSetChild);
  return table;
}

StaticGroup::StaticGroup() { defineTypeName(this, "StaticGroup", "Grouping", ""); }

StaticGroup::StaticGroup(const StaticGroup& other) : X3DChildNode(other), children_(this, other.children_) {}

StaticGroup::~StaticGroup() = default;

X3DAbstractNode* StaticGroup::clone() const { return new StaticGroup(*this); }

X3DAbstractNodeList StaticGroup::getChildList() { return slots().childList(*this); }

bool StaticGroup::addChild(X3DAbstractNode* const& node) { return slots().add(*this, node); }

bool StaticGroup::setChild(X3DAbstractNode* const& node) { return slots().set(*this, node); }

bool StaticGroup::removeChild(X3DAbstractNode* const& node) { return slots().remove(*this, node); }

bool StaticGroup::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  return slots().replace(*this, old, node);
}

}  // namespace Vorlan::GL
