/*
 * Names the composed geometry type and overrides the texture-coordinate query to answer from a
 * stored flag.
 */
#include <vorlan/gl/nodes/Rendering/X3DComposedGeometryNode.h>

namespace Vorlan::GL {

X3DComposedGeometryNode::X3DComposedGeometryNode() {
  defineTypeName(this, "X3DComposedGeometryNode", "Rendering", "");
}

X3DComposedGeometryNode::X3DComposedGeometryNode(const X3DComposedGeometryNode& other) = default;

X3DComposedGeometryNode::~X3DComposedGeometryNode() = default;

// False until setTexCoord or a copy sets the flag.
bool X3DComposedGeometryNode::hasTextureCoordinates() const { return texCoord_; }

}  // namespace Vorlan::GL
