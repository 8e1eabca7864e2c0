/*
 * Supplies what a geometry node falls back on without overrides: drawing does nothing and no
 * texture coordinates are reported.
 */
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

X3DGeometryNode::X3DGeometryNode() { defineTypeName(this, "X3DGeometryNode", "Rendering", ""); }

X3DGeometryNode::X3DGeometryNode(const X3DGeometryNode& other) = default;

X3DGeometryNode::~X3DGeometryNode() = default;

void X3DGeometryNode::draw() const {}

bool X3DGeometryNode::hasTextureCoordinates() const { return false; }

// The base constructor has already called defineTypeName on this object; this later call follows
// it.
X3DGeometry3DNode::X3DGeometry3DNode() { defineTypeName(this, "X3DGeometry3DNode", "Rendering", ""); }

X3DGeometry3DNode::X3DGeometry3DNode(const X3DGeometry3DNode& other) = default;

X3DGeometry3DNode::~X3DGeometry3DNode() = default;

}  // namespace Vorlan::GL
