#ifndef VORLAN_X3D_NODES_NURBS_NURBSGROUP_H
#define VORLAN_X3D_NODES_NURBS_NURBSGROUP_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A group of NURBS surfaces: its children list takes NurbsSurface nodes only
/// (appended, also when held already); refusals report as "X3D::NurbsGroup::...".
/// Removal and the child list are the grouping base's. Attributes: the box,
/// then "tesselationScale".
class NurbsGroup : public X3DGroupingNode, public X3DBoundedObject {
public:
  NurbsGroup();
  NurbsGroup(const SFVec3f& bboxCenter, const SFVec3f& bboxSize, const float& tesselationScale);
  ~NurbsGroup() override;
  NurbsGroup& operator=(const NurbsGroup& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  /// The tesselationScale.
  const float& getTesselation() const { return tesselationScale_; }
  void setTesselationScale(const float& tesselationScale) { tesselationScale_ = tesselationScale; }

protected:
  /// Shares the source's children.
  NurbsGroup(const NurbsGroup& other);

private:
  static const FieldTable<NurbsGroup>& fields();
  static const SlotTable<NurbsGroup>& slots();
  const ChildRules* childRules() const override;

  float tesselationScale_;
};

}  // namespace Vorlan::X3D

#endif
