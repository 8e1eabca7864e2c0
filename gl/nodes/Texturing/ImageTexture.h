#ifndef VORLAN_GL_NODES_TEXTURING_IMAGETEXTURE_H
#define VORLAN_GL_NODES_TEXTURING_IMAGETEXTURE_H

#include <vorlan/gl/nodes/Texturing/X3DTextureNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D ImageTexture: an OpenGL texture object made from the
/// image file of the first url at power-of-two sides, and the texture matrix
/// that maps texture coordinates 0..1 onto the picture in it. Along a side that
/// repeats (repeatS, repeatT) the picture is resampled to the power of two, the
/// nearest pixel for each texel, so that coordinates beyond 0..1 repeat the
/// picture itself and the matrix leaves that coordinate alone; along a side
/// that clamps the picture is padded with zeros and the matrix scales the
/// coordinate by the picture's share of the side (Image::resizeGL).
///
/// The node owns the texture object it created and deletes it when it makes a
/// new one and in its destructor; a copy holds none until its own update. Both
/// need the OpenGL context of the texture to be current. Drawing enables
/// GL_TEXTURE_2D and binds the texture object only while it draws a shape whose
/// appearance holds this node and hasTextureObject() is true.
class ImageTexture : public X3DTexture2DNode {
public:
  ImageTexture();
  ~ImageTexture() override;

  X3DAbstractNode* clone() const override;
  /// Reads the image named by the X3D ImageTexture's first url (relative names
  /// against the working directory) and replaces the texture object by one made
  /// from it, fitted to power-of-two sides as above, with the wrap modes of
  /// repeatS and repeatT and nearest filtering.
  /// An image that cannot be read, or whose enlarged size exceeds the context's
  /// GL_MAX_TEXTURE_SIZE (also: no current context), is logged ("cannot load the
  /// image <name>!") and the node keeps the texture object and matrix it had.
  /// The caller's pixel-store state and texture binding are left as they were.
  void update() override;
  /// True when the node holds a texture object (texName is not 0).
  bool hasTextureObject() const override;

  /// The texture object; 0 for none.
  const unsigned int& getTexName() const { return texName_; }
  /// The texture matrix, 16 floats in OpenGL's column order; the identity
  /// until an update loads an image.
  const float (&getTextureTransform() const)[16] { return textureTransform_; }

protected:
  /// Takes the source's texture matrix but no texture object.
  ImageTexture(const ImageTexture& other);

private:
  ImageTexture& operator=(const ImageTexture& other) = delete;

  unsigned int texName_ = 0;
  float textureTransform_[16];
};

}  // namespace Vorlan::GL

#endif
