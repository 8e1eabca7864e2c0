/*
 * Converts an X3D texture transform into sixteen floats for OpenGL's texture matrix. The update
 * method lifts the two-dimensional fields into a three-dimensional transform, lets SFMatrix34f
 * combine them and copies the result into the node.
 */
#include <vorlan/gl/nodes/Texturing/X3DTextureTransformNode.h>

#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureTransformNode.h>

namespace Vorlan::GL {

X3DTextureTransformNode::X3DTextureTransformNode() {
  defineTypeName(this, "X3DTextureTransformNode", "Texturing", "");
}

X3DTextureTransformNode::X3DTextureTransformNode(const X3DTextureTransformNode& other) = default;

X3DTextureTransformNode::~X3DTextureTransformNode() = default;

// Zeros are not the identity, so an update or a setter has to supply the matrix before it is
// multiplied in.
X3DTextureTransform2DNode::X3DTextureTransform2DNode() : transformMatrix_(16, 0.0f) {
  defineTypeName(this, "X3DTextureTransform2DNode", "Texturing", "");
}

X3DTextureTransform2DNode::X3DTextureTransform2DNode(const X3DTextureTransform2DNode& other) = default;

X3DTextureTransform2DNode::~X3DTextureTransform2DNode() = default;

void X3DTextureTransform2DNode::update() {
  auto* source = dynamic_cast<X3D::X3DTextureTransform2DNode*>(getX3DReference());
  // With no matching X3D node the current matrix stays.
  if (!source) return;
  const SFVec2f& center = source->getCenter();
  const SFVec2f& scale = source->getScale();
  const SFVec2f& translation = source->getTranslation();
  // Working in the s-t plane means z offsets of 0, a z scale of 1 and rotation about the z axis.
  // The second rotation has angle 0, so scaling runs along s and t. With center 0.5 and scale 2
  // alone, s = 0.5 stays put and s = 1 becomes 1.5.
  const SFMatrix34f matrix(SFVec3f(translation.x, translation.y, 0), SFVec3f(center.x, center.y, 0),
                           SFRotation(0, 0, 1, source->getRotation()), SFRotation(0, 0, 1, 0),
                           SFVec3f(scale.x, scale.y, 1));
  const float* columns = matrix.toFloat16();
  // The values are copied because the local matrix ends with this call.
  transformMatrix_.assign(columns, columns + 16);
}

}  // namespace Vorlan::GL
