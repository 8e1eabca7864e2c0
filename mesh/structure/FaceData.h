#ifndef VORLAN_MESH_STRUCTURE_FACEDATA_H
#define VORLAN_MESH_STRUCTURE_FACEDATA_H

#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan::MESH {

/// The normal of a face; (0 0 0) until set.
class FaceNormalData {
public:
  const SFVec3f& getNormal() const { return normal_; }
  void setNormal(const SFVec3f& normal) { normal_ = normal; }

private:
  SFVec3f normal_{0, 0, 0};
};

/// The colour of a face; (0 0 0 0) until set.
class FaceColorData {
public:
  const SFColorRGBA& getColor() const { return color_; }
  void setColor(const SFColorRGBA& color) { color_ = color; }

private:
  SFColorRGBA color_{0, 0, 0, 0};
};

}  // namespace Vorlan::MESH

#endif
