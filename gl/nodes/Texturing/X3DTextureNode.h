#ifndef VORLAN_GL_NODES_TEXTURING_X3DTEXTURENODE_H
#define VORLAN_GL_NODES_TEXTURING_X3DTEXTURENODE_H

#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// The base of the texture nodes (an appearance's texture slot).
class X3DTextureNode : public X3DAppearanceChildNode {
public:
  X3DTextureNode();
  ~X3DTextureNode() override;

  /// True when the node holds an OpenGL texture object for drawing to bind: a
  /// shape is drawn textured exactly when its appearance's texture answers true
  /// (Appearance::hasLoadedTexture). False here.
  virtual bool hasTextureObject() const;

protected:
  X3DTextureNode(const X3DTextureNode& other);
  X3DTextureNode& operator=(const X3DTextureNode& other) = default;
};

/// The base of the two-dimensional texture nodes.
class X3DTexture2DNode : public X3DTextureNode {
public:
  X3DTexture2DNode();
  ~X3DTexture2DNode() override;

protected:
  X3DTexture2DNode(const X3DTexture2DNode& other);
  X3DTexture2DNode& operator=(const X3DTexture2DNode& other) = default;
};

}  // namespace Vorlan::GL

#endif
