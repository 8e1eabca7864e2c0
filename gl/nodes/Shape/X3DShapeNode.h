#ifndef VORLAN_GL_NODES_SHAPE_X3DSHAPENODE_H
#define VORLAN_GL_NODES_SHAPE_X3DSHAPENODE_H

#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/Grouping/X3DChildNode.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// A child node joining one geometry (a GL::X3DGeometryNode) with one
/// appearance (a GL::X3DAppearanceNode); it never owns either. addChild fills an
/// empty slot (a full one refuses without a message), setChild replaces; other
/// nodes are refused as "GL::X3DShapeNode::...". getChildList gives the
/// appearance before the geometry, so that a depth-first walk meets material and
/// texture before the geometry is drawn.
class X3DShapeNode : public X3DChildNode {
public:
  X3DShapeNode();
  /// Also clears the shape from the renderers' state (a picked shape never
  /// dangles).
  ~X3DShapeNode() override;

  X3DNode* getGeometry() const { return geometry_.get(); }
  X3DNode* getAppearance() const { return appearance_.get(); }
  /// Null empties the slot.
  void setGeometry(X3DGeometryNode* geometry) { geometry_.set(geometry); }
  void setAppearance(X3DAppearanceNode* appearance) { appearance_.set(appearance); }

  /// True when the shape is to be drawn textured: its appearance is a
  /// GL::Appearance whose texture holds a texture object. Drawing enables
  /// GL_TEXTURE_2D only in these shapes, and there only for geometry that
  /// carries texture coordinates (X3DGeometryNode::hasTextureCoordinates).
  bool hasLoadedTexture() const;

protected:
  /// Shares the source's geometry and appearance.
  X3DShapeNode(const X3DShapeNode& other);
  X3DShapeNode& operator=(const X3DShapeNode& other) = default;

private:
  static const SlotTable<X3DShapeNode>& slots();
  const ChildRules* childRules() const override;

  NodeSlot geometry_{this};
  NodeSlot appearance_{this};
};

}  // namespace Vorlan::GL

#endif
