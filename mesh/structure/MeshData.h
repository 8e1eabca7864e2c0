#ifndef VORLAN_MESH_STRUCTURE_MESHDATA_H
#define VORLAN_MESH_STRUCTURE_MESHDATA_H

namespace Vorlan::MESH {

// The data classes of a mesh: what its vertices and faces carry and how it is
// drawn. Every field starts at false or zero; whoever builds a mesh sets them.

/// Whether the mesh has normals, per vertex or per face, and its crease angle.
class MeshNormalData {
public:
  bool hasNormal() const { return normal_; }
  void setNormal(bool normal) { normal_ = normal; }
  bool getNormalPerVertex() const { return normalPerVertex_; }
  void setNormalPerVertex(bool normalPerVertex) { normalPerVertex_ = normalPerVertex; }
  const float& getCreaseAngle() const { return creaseAngle_; }
  void setCreaseAngle(float creaseAngle) { creaseAngle_ = creaseAngle; }

private:
  bool normal_ = false;
  bool normalPerVertex_ = false;
  float creaseAngle_ = 0;
};

/// Whether the mesh has colours, per vertex or per face, with alpha or not.
class MeshColorData {
public:
  bool hasColor() const { return color_; }
  void setColor(bool color) { color_ = color; }
  bool getColorPerVertex() const { return colorPerVertex_; }
  void setColorPerVertex(bool colorPerVertex) { colorPerVertex_ = colorPerVertex; }
  bool getRGBA() const { return rgba_; }
  void setRGBA(bool rgba) { rgba_ = rgba; }

private:
  bool color_ = false;
  bool colorPerVertex_ = false;
  bool rgba_ = false;
};

/// Whether the mesh has texture coordinates.
class MeshTexCoordData {
public:
  bool hasTexCoord() const { return texCoord_; }
  void setTexCoord(bool texCoord) { texCoord_ = texCoord; }

private:
  bool texCoord_ = false;
};

/// Whether the mesh is solid (its back faces may be culled).
class MeshSolidData {
public:
  bool isSolid() const { return solid_; }
  void setSolid(bool solid) { solid_ = solid; }

private:
  bool solid_ = false;
};

}  // namespace Vorlan::MESH

#endif
