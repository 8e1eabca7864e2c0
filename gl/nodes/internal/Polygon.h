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

/// How triangulate split a face.
enum class Split {
  fan,      ///< the fan: the face is convex, degenerate or crosses itself
  ears,     ///< ear-clipped
  tooHard,  ///< the fan: clipping the face's ears would pass its work budget
};

/// The work budget of ear-clipping a face of m corners, in steps (an ear
/// tried, a box of corners or a corner looked at): earWorkFloor +
/// earWorkPerCorner * m. Ordinary faces need 40 to 400 steps a corner (a
/// star of 160,000 corners about 80, a band wound round of 160,000 about
/// 370); the floor, some 0.3 s of work, leaves small faces room even where
/// the walk must go round them many times. A face that needs more is split as
/// the fan, after about 0.4 s plus 6 microseconds per corner
/// (bench_gl_geometry).
constexpr std::size_t earWorkFloor = std::size_t(1) << 25;
constexpr std::size_t earWorkPerCorner = 512;
std::size_t earWork(std::size_t m);

/// Appends the m-2 triangles of the face through `corners` (corner numbers, in
/// the face's vertex order): the fan when the face is convex, and also when it
/// is degenerate or crosses itself; a concave simple face is ear-clipped on its
/// plane (found by Newell's method), unless that would take more than
/// earWork(m) steps: then it keeps the fan too, and the face set's line
/// "IndexedFaceSet::update: ear-clipping a face of <m> corners would take more
/// than <steps> steps; the face is split as a fan!" goes to the log. The
/// simplicity test takes O(m log m); the ears are tried in the order of a walk
/// round the face (see Polygon.cpp), each against the corners near it only, so
/// that ordinary faces take near-linear time.
Split triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles);
/// As above, with the budget given; adds the steps taken by ear clipping to
/// `*steps` where `steps` is not null.
Split triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles, std::size_t budget,
                  std::size_t* steps = nullptr);

}  // namespace Vorlan::GL::polygon

#endif
