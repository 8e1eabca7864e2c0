#ifndef VORLAN_GL_BBOX_H
#define VORLAN_GL_BBOX_H

// A bounding box that draws itself as white corner brackets, and the one array
// of brackets that every such box scales.

#include <vector>

#include <vorlan/core/BBox.h>
#include <vorlan/core/MFTypes.h>

namespace Vorlan::GL {

/// The brackets of the cube [-1, 1]^3: at each of its eight corners three lines
/// a tenth long along the edges that meet there (32 plain vertices, 48 indices,
/// drawn as GL_LINES).
class BBoxDrawArray {
public:
  BBoxDrawArray();
  BBoxDrawArray(const BBoxDrawArray& other) = default;
  BBoxDrawArray& operator=(const BBoxDrawArray& other) = default;
  ~BBoxDrawArray();

  /// The number of indices (48).
  unsigned int getBBoxSize() const { return static_cast<unsigned int>(indices_.size()); }
  const void* getBBoxVertexArrayAddress() const { return vertices_.data(); }
  const unsigned int* getBBoxIndexArrayAddress() const { return indices_.data(); }
  const float& getSegmentLength() const { return segmentLength_; }
  const MFVec3f& getBBoxVertices() const { return vertices_; }
  const std::vector<unsigned int>& getBBoxIndices() const { return indices_; }

private:
  float segmentLength_ = 0.1f;
  MFVec3f vertices_;
  std::vector<unsigned int> indices_;
};

/// A box (centre and size) that `draw` shows as brackets at its corners, white
/// and unlit, each a tenth of the half-size long.
class BBox : public Vorlan::BBox {
public:
  /// The empty box.
  BBox() = default;
  explicit BBox(const Vorlan::BBox& box) : Vorlan::BBox(box) {}
  /// The box spanning the corners `min` and `max`.
  BBox(const SFVec3f& min, const SFVec3f& max);

  /// Draws the brackets in the current modelview transform, at any depth of
  /// the caller's matrix stacks; the caller's OpenGL state is as it was
  /// afterwards.
  void draw() const;

  /// The brackets every box scales; lives from library load to unload.
  static BBoxDrawArray BBox_array;
};

}  // namespace Vorlan::GL

#endif
