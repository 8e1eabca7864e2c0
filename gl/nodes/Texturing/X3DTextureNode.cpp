/*
 * Constructs and copies the texture base classes and answers hasTextureObject with false, so a
 * texture class that does not override it is drawn as untextured.
 */
#include <vorlan/gl/nodes/Texturing/X3DTextureNode.h>

namespace Vorlan::GL {

X3DTextureNode::X3DTextureNode() { defineTypeName(this, "X3DTextureNode", "Texturing", ""); }

X3DTextureNode::X3DTextureNode(const X3DTextureNode& other) = default;

X3DTextureNode::~X3DTextureNode() = default;

bool X3DTextureNode::hasTextureObject() const { return false; }

X3DTexture2DNode::X3DTexture2DNode() { defineTypeName(this, "X3DTexture2DNode", "Texturing", ""); }

X3DTexture2DNode::X3DTexture2DNode(const X3DTexture2DNode& other) = default;

X3DTexture2DNode::~X3DTexture2DNode() = default;

}  // namespace Vorlan::GL
