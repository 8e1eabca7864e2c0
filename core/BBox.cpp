/*
 * Takes per-axis minima and maxima in one pass, then derives centre and size.
 */
#include <vorlan/core/BBox.h>

#include <algorithm>

namespace Vorlan {

BBox::BBox(const MFVec3f& points) : center_(0, 0, 0), size_(0, 0, 0) {
  // front() needs a point; the zero size kept here does not count as isEmpty().
  if (points.empty()) return;
  SFVec3f low = points.front();
  SFVec3f high = low;
  for (const SFVec3f& p : points) {
    low = SFVec3f(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high = SFVec3f(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  center_ = 0.5f * (low + high);
  // For x from 1 to 5: centre 3, size 2 * (5 - 3) = 4.
  size_ = 2.0f * (high - center_);
}

}  // namespace Vorlan
