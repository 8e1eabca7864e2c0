/*
 * Defines three node classes whose children are kept in slots described by a table per class.
 * Holder and QuietHolder hand their table out through childRules, while ProxyGroup calls its own
 * from three overrides and leaves addChild to its base. The tables are created at first use and
 * deliberately not deleted, so that nodes destroyed at exit still find them.
 */
#include "x3d/nodes/SlotTestNodes.h"

#include <vorlan/x3d/nodes/internal/SlotTable.h>

using namespace Vorlan;
using namespace Vorlan::X3D;

namespace vorlan_test {

const SlotTable<Holder>& Holder::slots() {
  using Slots = SlotTable<Holder>;
  static const Slots& table = *new Slots("Holder", {Slots::single<X3DColorNode>(&Holder::color_),
                                      Slots::single<X3DGeometricPropertyNode>(&Holder::property_),
                                      Slots::list<Group, StaticGroup>(&Holder::groups_)});
  return table;
}

Holder::Holder() { defineTypeName(this, "Holder", "Test", ""); }

// QuietHolder's defaulted copy constructor comes through here as well. A slot added to Holder
// needs its line in this list; without one the default initialiser runs and the copy starts
// without that slot's content.
Holder::Holder(const Holder& other)
    : X3DNode(other),
      color_(this, other.color_),
      property_(this, other.property_),
      groups_(this, other.groups_) {}

const ChildRules* Holder::childRules() const { return &slots(); }

const SlotTable<QuietHolder>& QuietHolder::slots() {
  using Slots = SlotTable<QuietHolder>;
  // The members are named through QuietHolder because they are protected in Holder:
  // &Holder::color_ would not compile inside this class.
  static const Slots& table = *new Slots(
      "QuietHolder",
      {Slots::single<X3DColorNode>(&QuietHolder::color_),
       Slots::single<X3DGeometricPropertyNode>(&QuietHolder::property_),
       Slots::list<Group, StaticGroup>(&QuietHolder::groups_, Slots::duplicatesRefused)},
      Slots::quietAddChild | Slots::reportRemoveChild);
  return table;
}

QuietHolder::QuietHolder() { defineTypeName(this, "QuietHolder", "Test", ""); }

const ChildRules* QuietHolder::childRules() const { return &slots(); }

const SlotTable<ProxyGroup>& ProxyGroup::slots() {
  using Slots = SlotTable<ProxyGroup>;
  static const Slots& table = *new Slots("ProxyGroup", {Slots::list<X3DChildNode>(&ProxyGroup::children_),
                                          Slots::single<X3DChildNode>(&ProxyGroup::proxy_)});
  return table;
}

ProxyGroup::ProxyGroup() { defineTypeName(this, "ProxyGroup", "Test", ""); }

ProxyGroup::ProxyGroup(const ProxyGroup& other)
    : X3DGroupingNode(other), proxy_(this, other.proxy_) {}

X3DAbstractNodeList ProxyGroup::getChildList() { return slots().childList(*this); }
bool ProxyGroup::removeChild(X3DAbstractNode* const& node) { return slots().remove(*this, node); }
bool ProxyGroup::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  return slots().replace(*this, old, node);
}

}  // namespace vorlan_test
