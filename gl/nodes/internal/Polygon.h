#ifndef VORLAN_GL_NODES_INTERNAL_POLYGON_H
#define VORLAN_GL_NODES_INTERNAL_POLYGON_H

// Plane and triangulation of one face of a face set.

#include <cstddef>
#include <vector>

#include <vorlan/core/SFVec.h>

namespace Vorlan::GL::polygon {

/// Newell's normal of the closed polygon through at(0) .. at(m-1), not
/// normalised (its length is twice the area for a planar polygon), in double
/// precision so that far-out points do not overflow it. It points to the side
/// from which the polygon runs counter-clockwise, also for a concave or
/// slightly warped one.
template <class At>
SFVec3d newellNormal(std::size_t m, At at) {
  double x = 0, y = 0, z = 0;
  if (m < 3) return SFVec3d();
  const SFVec3f& origin = at(0);
  for (std::size_t i = 1; i + 1 < m; ++i) {
    const SFVec3f& p = at(i);
    const SFVec3f& q = at(i + 1);
    const double ax = double(p.x) - origin.x, ay = double(p.y) - origin.y, az = double(p.z) - origin.z;
    const double bx = double(q.x) - origin.x, by = double(q.y) - origin.y, bz = double(q.z) - origin.z;
    x += ay * bz - az * by;
    y += az * bx - ax * bz;
    z += ax * by - ay * bx;
  }
  return SFVec3d(x, y, z);
}

/// The unit vector along v, or zero where v has no direction (zero, or not
/// finite).
SFVec3f unitOrZero(const SFVec3d& v);

/// Appends the fan around corner 0 of an m-gon: (0, 1, 2), (0, 2, 3), ...
void fan(std::size_t m, std::vector<int>& triangles);

/// Appends the m-2 triangles of the face through `corners` (corner numbers, in
/// the face's vertex order): the fan when the face is convex, and also when it
/// is degenerate or crosses itself; a concave simple face is ear-clipped on its
/// plane (found by Newell's method).
void triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles);

}  // namespace Vorlan::GL::polygon

#endif
