#ifndef VORLAN_TESTS_GL_QUADRATICTRIANGULATION_H
#define VORLAN_TESTS_GL_QUADRATICTRIANGULATION_H

// The face triangulation as the library first had it: every pair of edges
// tested for simplicity, every ear tested against every corner left. Slow
// (quadratic and worse in the corners) but plain; the fast triangulation must
// give exactly its triangles, in its order, wherever it ear-clips.

#include <vector>

#include <vorlan/core/SFVec.h>

namespace vorlan_test::quadratic {

/// Appends the m-2 triangles of the face through `corners` (corner numbers):
/// the fan when the face is convex, degenerate or crosses itself, else the
/// ears of the face on its plane.
void triangulate(const std::vector<Vorlan::SFVec3f>& corners, std::vector<int>& triangles);

}  // namespace vorlan_test::quadratic

#endif
