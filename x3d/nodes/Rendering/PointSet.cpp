#include <vorlan/x3d/nodes/Rendering/PointSet.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<PointSet>& PointSet::slots() {
  using Slots = SlotTable<PointSet>;
  // Color comes before coord, which is also the order of the child list.
  static const Slots& table = *new Slots("PointSet", {Slots::single<X3DColorNode>(&PointSet::color_),
                                                      Slots::single<X3DCoordinateNode>(&PointSet::coord_)});
  return table;
}

const ChildRules* PointSet::childRules() const { return &slots(); }

PointSet::PointSet() { defineTypeName(this, "PointSet", "Rendering", ""); }

PointSet::PointSet(X3DColorNode* color, X3DCoordinateNode* coord) {
  setColor(color);
  setCoord(coord);
  defineTypeName(this, "PointSet", "Rendering", "");
}

// Builds both slots for this node as owner, around the nodes the source holds.
PointSet::PointSet(const PointSet& other)
    : X3DGeometryNode(other), color_(this, other.color_), coord_(this, other.coord_) {}

PointSet::~PointSet() = default;

X3DAbstractNode* PointSet::clone() const { return new PointSet(*this); }

}  // namespace Vorlan::X3D
