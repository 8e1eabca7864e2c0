/*
 * Gives TrimmedSurface its child rules and constructors; there is no field table because the
 * node's whole state is its two slots.
 */
#include <vorlan/x3d/nodes/NURBS/TrimmedSurface.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<TrimmedSurface>& TrimmedSurface::slots() {
  using Slots = SlotTable<TrimmedSurface>;
  // With duplicatesRefused a contour can be listed only once, whereas the list in NurbsGroup omits
  // the flag and accepts repeats.
  static const Slots& table = *new Slots(
      "TrimmedSurface", {Slots::list<Contour2D>(&TrimmedSurface::trimmingContour_, Slots::duplicatesRefused),
                         Slots::single<NurbsSurface>(&TrimmedSurface::surface_)});
  return table;
}

const ChildRules* TrimmedSurface::childRules() const { return &slots(); }

TrimmedSurface::TrimmedSurface() { defineTypeName(this, "TrimmedSurface", "NURBS", ""); }

TrimmedSurface::TrimmedSurface(NurbsSurface* surface) {
  surface_.set(surface);
  defineTypeName(this, "TrimmedSurface", "NURBS", "");
}

// Both slots are rebuilt with the copy as owner, so clone yields a separate node around the same
// children.
TrimmedSurface::TrimmedSurface(const TrimmedSurface& other)
    : X3DParametricGeometryNode(other),
      trimmingContour_(this, other.trimmingContour_),
      surface_(this, other.surface_) {}

TrimmedSurface::~TrimmedSurface() = default;

X3DAbstractNode* TrimmedSurface::clone() const { return new TrimmedSurface(*this); }

}  // namespace Vorlan::X3D
