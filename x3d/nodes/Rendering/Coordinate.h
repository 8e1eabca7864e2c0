/*
 * Declares the node that holds points for geometry nodes, which link to it through their coord
 * slot and may share it.
 */
#ifndef VORLAN_X3D_NODES_RENDERING_COORDINATE_H
#define VORLAN_X3D_NODES_RENDERING_COORDINATE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>

namespace Vorlan::X3D {

/// 3-D points, attribute "point".
class Coordinate : public X3DCoordinateNode {
public:
  Coordinate();
  explicit Coordinate(const MFVec3f& point);
  ~Coordinate() override;
  Coordinate& operator=(const Coordinate& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // No copy is made; a later setPoint or load changes what the reference shows.
  const MFVec3f& getPoint() const { return point_; }
  void setPoint(const MFVec3f& point) { point_ = point; }

protected:
  // Outside the class hierarchy, copies are made with clone.
  Coordinate(const Coordinate& other);

private:
  static const FieldTable<Coordinate>& fields();

  MFVec3f point_;
};

}  // namespace Vorlan::X3D

#endif
