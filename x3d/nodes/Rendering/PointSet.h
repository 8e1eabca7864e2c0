#ifndef VORLAN_X3D_NODES_RENDERING_POINTSET_H
#define VORLAN_X3D_NODES_RENDERING_POINTSET_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// Unconnected points, one per coordinate, with optional colours. Two single
/// slots, color and coord (shared, never owned); no attributes of its own
/// (load reads nothing, write appends nothing); removeChild of a node not held
/// is silent.
class PointSet : public X3DGeometryNode {
public:
  PointSet();
  PointSet(X3DColorNode* color, X3DCoordinateNode* coord);
  ~PointSet() override;
  /// The slots take the other's nodes (parent lists follow).
  PointSet& operator=(const PointSet& other) = default;

  X3DAbstractNode* clone() const override;

  X3DNode* getColor() const { return color_.get(); }
  X3DNode* getCoord() const { return coord_.get(); }
  void setColor(X3DColorNode* color) { color_.set(color); }
  void setCoord(X3DCoordinateNode* coord) { coord_.set(coord); }

protected:
  /// The copy shares both property nodes and becomes one more parent of each.
  PointSet(const PointSet& other);

private:
  static const SlotTable<PointSet>& slots();
  const ChildRules* childRules() const override;

  NodeSlot color_{this};
  NodeSlot coord_{this};
};

}  // namespace Vorlan::X3D

#endif
