#ifndef VORLAN_X3D_NODES_NURBS_CONTOUR2D_H
#define VORLAN_X3D_NODES_NURBS_CONTOUR2D_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A trimming contour: its children list takes ContourPolyline2D and NurbsCurve2D
/// nodes (appended, also when held already); refusals report as
/// "X3D::Contour2D::...". Removal and the child list are the grouping base's.
/// Has no attributes: through X3DNode it reads and writes nothing, its box
/// neither (only calls through X3DBoundedObject reach the box).
class Contour2D : public X3DGroupingNode, public X3DBoundedObject {
public:
  Contour2D();
  ~Contour2D() override;
  Contour2D& operator=(const Contour2D& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  /// Shares the source's children.
  Contour2D(const Contour2D& other);

private:
  static const SlotTable<Contour2D>& slots();
  const ChildRules* childRules() const override;
};

}  // namespace Vorlan::X3D

#endif
