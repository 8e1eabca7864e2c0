#ifndef VORLAN_GL_NODES_RENDERING_X3DCOMPOSEDGEOMETRYNODE_H
#define VORLAN_GL_NODES_RENDERING_X3DCOMPOSEDGEOMETRYNODE_H

#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

/// The base of the GL face and triangle sets: the X3D node's drawing flags and
/// what the filled vertex array holds. `vertexFormat` is the OpenGL enumerant of
/// the interleaved format of that array (VertexRecords.h); 0 before the first
/// update.
class X3DComposedGeometryNode : public X3DGeometry3DNode {
public:
  X3DComposedGeometryNode();
  ~X3DComposedGeometryNode() override;

  const bool& getCcw() const { return ccw_; }
  const bool& getSolid() const { return solid_; }
  const bool& getVerticesDuplicated() const { return verticesDuplicated_; }
  const bool& getColor() const { return color_; }
  const bool& getTexCoord() const { return texCoord_; }
  const bool& getNormalPerVertex() { return normalPerVertex_; }
  const unsigned int& getVertexFormat() const { return vertexFormat_; }
  void setCcw(const bool& ccw) { ccw_ = ccw; }
  void setSolid(const bool& solid) { solid_ = solid; }
  void setVerticesDuplicated(const bool& duplicated) { verticesDuplicated_ = duplicated; }
  void setColor(const bool& color) { color_ = color; }
  void setTexCoord(const bool& texCoord) { texCoord_ = texCoord; }
  void setNormalPerVertex(const bool& normalPerVertex) { normalPerVertex_ = normalPerVertex; }
  void setVertexFormat(const unsigned int& format) { vertexFormat_ = format; }

  /// The `texCoord` flag: the records drawn carry texture coordinates.
  bool hasTextureCoordinates() const override;

protected:
  X3DComposedGeometryNode(const X3DComposedGeometryNode& other);
  X3DComposedGeometryNode& operator=(const X3DComposedGeometryNode& other) = default;

private:
  bool ccw_ = true;
  bool solid_ = false;
  bool verticesDuplicated_ = false;
  bool color_ = false;
  bool texCoord_ = false;
  bool normalPerVertex_ = true;
  unsigned int vertexFormat_ = 0;
};

}  // namespace Vorlan::GL

#endif
