/*
 * Defines construction, copying and destruction for the property node base and its colour,
 * coordinate and normal families, which add no data of their own.
 */
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>

namespace Vorlan::X3D {

X3DGeometricPropertyNode::X3DGeometricPropertyNode() {
  defineTypeName(this, "X3DGeometricPropertyNode", "Rendering", "");
}
X3DGeometricPropertyNode::X3DGeometricPropertyNode(const X3DGeometricPropertyNode& other) = default;
X3DGeometricPropertyNode::~X3DGeometricPropertyNode() = default;

// The base constructor has already made its own defineTypeName call, so this one runs later and
// the more derived name follows the general one.
X3DColorNode::X3DColorNode() { defineTypeName(this, "X3DColorNode", "Rendering", ""); }
X3DColorNode::X3DColorNode(const X3DColorNode& other) = default;
X3DColorNode::~X3DColorNode() = default;

X3DCoordinateNode::X3DCoordinateNode() { defineTypeName(this, "X3DCoordinateNode", "Rendering", ""); }
X3DCoordinateNode::X3DCoordinateNode(const X3DCoordinateNode& other) = default;
X3DCoordinateNode::~X3DCoordinateNode() = default;

X3DNormalNode::X3DNormalNode() { defineTypeName(this, "X3DNormalNode", "Rendering", ""); }
X3DNormalNode::X3DNormalNode(const X3DNormalNode& other) = default;
X3DNormalNode::~X3DNormalNode() = default;

}  // namespace Vorlan::X3D
