#ifndef VORLAN_X3D_NODES_TEXTURING_TEXTURECOORDINATE_H
#define VORLAN_X3D_NODES_TEXTURING_TEXTURECOORDINATE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>

namespace Vorlan::X3D {

/// The base of the texture-coordinate nodes (a geometry's texCoord slot). Holds
/// the 2-D points, attribute "point", for its subclasses.
class X3DTextureCoordinateNode : public X3DGeometricPropertyNode {
public:
  X3DTextureCoordinateNode();
  explicit X3DTextureCoordinateNode(const MFVec2f& point);
  ~X3DTextureCoordinateNode() override;
  X3DTextureCoordinateNode& operator=(const X3DTextureCoordinateNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFVec2f& getPoint() const { return point_; }
  void setPoint(const MFVec2f& point) { point_ = point; }

protected:
  X3DTextureCoordinateNode(const X3DTextureCoordinateNode& other);

private:
  static const FieldTable<X3DTextureCoordinateNode>& fields();

  MFVec2f point_;
};

/// 2-D texture coordinates; everything but its type is the base's.
class TextureCoordinate : public X3DTextureCoordinateNode {
public:
  TextureCoordinate();
  ~TextureCoordinate() override;
  TextureCoordinate& operator=(const TextureCoordinate& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  TextureCoordinate(const TextureCoordinate& other);
};

}  // namespace Vorlan::X3D

#endif
