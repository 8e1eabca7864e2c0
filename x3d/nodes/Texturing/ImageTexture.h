#ifndef VORLAN_X3D_NODES_TEXTURING_IMAGETEXTURE_H
#define VORLAN_X3D_NODES_TEXTURING_IMAGETEXTURE_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureNode.h>

namespace Vorlan::X3D {

/// A 2-D texture read from the image file its first url names (by the GL
/// image texture, not here). Reads and writes the repeat flags, then the url.
class ImageTexture : public X3DTexture2DNode, public X3DUrlObject {
public:
  ImageTexture();
  ~ImageTexture() override;
  ImageTexture& operator=(const ImageTexture& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

protected:
  ImageTexture(const ImageTexture& other);
};

}  // namespace Vorlan::X3D

#endif
