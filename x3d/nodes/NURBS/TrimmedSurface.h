#ifndef VORLAN_X3D_NODES_NURBS_TRIMMEDSURFACE_H
#define VORLAN_X3D_NODES_NURBS_TRIMMEDSURFACE_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/NURBS/Contour2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsSurface.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

/// A NURBS surface cut by trimming contours. Slots, in order: trimmingContour
/// (a list of Contour2D, each held once: a contour held already is refused
/// without a message) and surface (one NurbsSurface; addChild fills it when
/// empty, setChild replaces it). Other nodes are refused with
/// "X3D::TrimmedSurface::...". Has no attributes.
class TrimmedSurface : public X3DParametricGeometryNode {
public:
  TrimmedSurface();
  explicit TrimmedSurface(NurbsSurface* surface);
  ~TrimmedSurface() override;
  TrimmedSurface& operator=(const TrimmedSurface& other) = default;

  X3DAbstractNode* clone() const override;

  /// A copy of the trimming-contour list.
  X3DNodeList getTrimmingContour() const { return trimmingContour_.get(); }
  X3DNode* const& getSurface() const { return surface_.get(); }
  void setSurface(NurbsSurface* surface) { surface_.set(surface); }

protected:
  /// Shares the source's contours and surface.
  TrimmedSurface(const TrimmedSurface& other);

private:
  static const SlotTable<TrimmedSurface>& slots();
  const ChildRules* childRules() const override;

  NodeListSlot trimmingContour_{this};
  NodeSlot surface_{this};
};

}  // namespace Vorlan::X3D

#endif
