#ifndef VORLAN_X3D_NODES_RENDERING_X3DCOMPOSEDGEOMETRYNODE_H
#define VORLAN_X3D_NODES_RENDERING_X3DCOMPOSEDGEOMETRYNODE_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::X3D {

/// The base of the polygonal geometry built from property nodes: four single
/// slots (color, coord, normal, texCoord; each holds a node of its own family,
/// shared, never owned) and the flags "ccw", "colorPerVertex",
/// "normalPerVertex" and "solid". removeChild of a node not held is reported.
class X3DComposedGeometryNode : public X3DGeometry3DNode {
public:
  X3DComposedGeometryNode();
  X3DComposedGeometryNode(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                          X3DTextureCoordinateNode* texCoord, const bool& ccw, const bool& colorPerVertex,
                          const bool& normalPerVertex, const bool& solid);
  ~X3DComposedGeometryNode() override;
  /// Copies the flags; the slots take the other's nodes (parent lists follow).
  X3DComposedGeometryNode& operator=(const X3DComposedGeometryNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  X3DNode* getColor() const { return color_.get(); }
  X3DNode* getCoord() const { return coord_.get(); }
  X3DNode* getNormal() const { return normal_.get(); }
  X3DNode* getTexCoord() const { return texCoord_.get(); }
  /// Each setter drops the held node (it loses this parent) and holds the new
  /// one (null empties the slot).
  void setColor(X3DColorNode* color) { color_.set(color); }
  void setCoord(X3DCoordinateNode* coord) { coord_.set(coord); }
  void setNormal(X3DNormalNode* normal) { normal_.set(normal); }
  void setTexCoord(X3DTextureCoordinateNode* texCoord) { texCoord_.set(texCoord); }

  const bool& getCcw() const { return ccw_; }
  const bool& getColorPerVertex() const { return colorPerVertex_; }
  const bool& getNormalPerVertex() const { return normalPerVertex_; }
  const bool& getSolid() const { return solid_; }
  void setCcw(const bool& ccw) { ccw_ = ccw; }
  void setColorPerVertex(const bool& colorPerVertex) { colorPerVertex_ = colorPerVertex; }
  void setNormalPerVertex(const bool& normalPerVertex) { normalPerVertex_ = normalPerVertex; }
  void setSolid(const bool& solid) { solid_ = solid; }

protected:
  /// The copy shares the four property nodes and becomes one more parent of each.
  X3DComposedGeometryNode(const X3DComposedGeometryNode& other);

private:
  static const FieldTable<X3DComposedGeometryNode>& fields();
  static const SlotTable<X3DComposedGeometryNode>& slots();
  const ChildRules* childRules() const override;

  NodeSlot color_{this};
  NodeSlot coord_{this};
  NodeSlot normal_{this};
  NodeSlot texCoord_{this};
  // Fields: attribute names and defaults in fields().
  bool ccw_;
  bool colorPerVertex_;
  bool normalPerVertex_;
  bool solid_;
};

}  // namespace Vorlan::X3D

#endif
