#ifndef VORLAN_TESTS_X3D_NODES_SLOTTESTNODES_H
#define VORLAN_TESTS_X3D_NODES_SLOTTESTNODES_H

// Node classes that exercise the slot helper beyond the list slots of the
// grouping nodes: single slots, two classes in one list, the extra rules, a
// subclass table over its base's slots, and a grouping node with a further
// single slot.

#include <vorlan/x3d.h>

namespace vorlan_test {

/// Slots in order: color (X3DColorNode), property (any X3DGeometricPropertyNode),
/// groups (a list of Group or StaticGroup). Common rules; reports as "Holder".
class Holder : public Vorlan::X3D::X3DNode {
public:
  Holder();
  Vorlan::X3DAbstractNode* clone() const override { return new Holder(*this); }

  Vorlan::X3D::X3DNode* getColor() const { return color_.get(); }
  Vorlan::X3D::X3DNode* getProperty() const { return property_.get(); }
  Vorlan::X3D::X3DNodeList getGroups() const { return groups_.get(); }
  void setColor(Vorlan::X3D::X3DColorNode* color) { color_.set(color); }

protected:
  Holder(const Holder& other);

  Vorlan::X3D::NodeSlot color_{this};
  Vorlan::X3D::NodeSlot property_{this};
  Vorlan::X3D::NodeListSlot groups_{this};

private:
  static const Vorlan::X3D::SlotTable<Holder>& slots();
  const Vorlan::ChildRules* childRules() const override;
};

/// Holder's slots under other rules: addChild is quiet, removeChild of a node
/// not held is reported, and groups refuses duplicates. Reports as "QuietHolder".
class QuietHolder : public Holder {
public:
  QuietHolder();
  Vorlan::X3DAbstractNode* clone() const override { return new QuietHolder(*this); }

protected:
  QuietHolder(const QuietHolder& other) = default;

private:
  static const Vorlan::X3D::SlotTable<QuietHolder>& slots();
  const Vorlan::ChildRules* childRules() const override;
};

/// A grouping node with a single proxy slot that only setProxy fills: children
/// are attached by the grouping base, the child list ends with the proxy.
class ProxyGroup : public Vorlan::X3D::X3DGroupingNode {
public:
  ProxyGroup();
  ProxyGroup& operator=(const ProxyGroup& other) = default;
  Vorlan::X3DAbstractNode* clone() const override { return new ProxyGroup(*this); }
  Vorlan::X3DAbstractNodeList getChildList() override;
  bool removeChild(Vorlan::X3DAbstractNode* const& node) override;
  bool replaceChild(Vorlan::X3DAbstractNode* const& old, Vorlan::X3DAbstractNode* const& node) override;

  Vorlan::X3D::X3DNode* getProxy() const { return proxy_.get(); }
  void setProxy(Vorlan::X3D::X3DChildNode* proxy) { proxy_.set(proxy); }

protected:
  ProxyGroup(const ProxyGroup& other);

private:
  static const Vorlan::X3D::SlotTable<ProxyGroup>& slots();

  Vorlan::X3D::NodeSlot proxy_{this};
};

}  // namespace vorlan_test

#endif
