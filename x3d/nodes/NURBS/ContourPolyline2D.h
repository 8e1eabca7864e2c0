#ifndef VORLAN_X3D_NODES_NURBS_CONTOURPOLYLINE2D_H
#define VORLAN_X3D_NODES_NURBS_CONTOURPOLYLINE2D_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

/// A polyline in the parameter plane of a surface (a piece of a trimming
/// contour), attribute "point".
class ContourPolyline2D : public X3DParametricGeometryNode {
public:
  ContourPolyline2D();
  explicit ContourPolyline2D(const MFVec2f& point);
  ~ContourPolyline2D() override;
  ContourPolyline2D& operator=(const ContourPolyline2D& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFVec2f& getPoint() const { return point_; }
  void setPoint(const MFVec2f& point) { point_ = point; }

protected:
  ContourPolyline2D(const ContourPolyline2D& other);

private:
  static const FieldTable<ContourPolyline2D>& fields();

  MFVec2f point_;
};

}  // namespace Vorlan::X3D

#endif
