#ifndef VORLAN_X3D_NODES_GROUPING_STATICGROUP_H
#define VORLAN_X3D_NODES_GROUPING_STATICGROUP_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// A group of child nodes that is not an X3DGroupingNode: it holds its own list,
/// with the grouping rules and its own messages ("X3D::StaticGroup::...").
class StaticGroup : public X3DChildNode, public X3DBoundedObject {
public:
  StaticGroup();
  StaticGroup(const SFVec3f& bboxCenter, const SFVec3f& bboxSize);
  ~StaticGroup() override;
  StaticGroup& operator=(const StaticGroup& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  /// A copy of the children list.
  X3DNodeList getChildren() const { return children_.get(); }

protected:
  /// Shares the source's children.
  StaticGroup(const StaticGroup& other);

private:
  static const SlotTable<StaticGroup>& slots();
  const ChildRules* childRules() const override;

  NodeListSlot children_{this};
};

}  // namespace Vorlan::X3D

#endif
