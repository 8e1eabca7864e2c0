#ifndef VORLAN_CORE_BBOX_H
#define VORLAN_CORE_BBOX_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan {

/// An axis-aligned box as centre and size. The default box (size -1 -1 -1) is
/// the empty box, which encloses nothing.
class BBox {
public:
  BBox() : center_(0, 0, 0), size_(-1, -1, -1) {}
  BBox(const SFVec3f& center, const SFVec3f& size) : center_(center), size_(size) {}
  /// The smallest box enclosing the points; no points give centre and size 0.
  explicit BBox(const MFVec3f& points);

  SFVec3f getCenter() const { return center_; }
  SFVec3f getSize() const { return size_; }
  void setCenter(const SFVec3f& center) { center_ = center; }
  void setSize(const SFVec3f& size) { size_ = size; }
  /// Whether the box encloses nothing: a size component is below 0.
  bool isEmpty() const { return size_.x < 0 || size_.y < 0 || size_.z < 0; }

private:
  SFVec3f center_;
  SFVec3f size_;
};

}  // namespace Vorlan

#endif
