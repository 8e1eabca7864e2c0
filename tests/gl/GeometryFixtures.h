#ifndef VORLAN_TESTS_GL_GEOMETRYFIXTURES_H
#define VORLAN_TESTS_GL_GEOMETRYFIXTURES_H

// Small X3D geometries for the GL geometry tests: the property nodes a
// geometry node holds (owned here, so that a test can hand any of them to a
// node), a unit cube, and helpers to read arrays back.

#include <cmath>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

namespace vorlan_test {

/// One of each property node, for a geometry node to hold.
struct Properties {
  Vorlan::X3D::Coordinate coord;
  Vorlan::X3D::Normal normal;
  Vorlan::X3D::Color color;
  Vorlan::X3D::ColorRGBA colorRGBA;
  Vorlan::X3D::TextureCoordinate texCoord;
};

/// The corners of the cube [-1, 1]^3: 0..3 round the back face (z = -1), 4..7
/// round the front face (z = 1), each counter-clockwise seen from +z.
inline Vorlan::MFVec3f cubePoints() {
  return {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
}

/// The six faces of the cube, counter-clockwise seen from outside, in the
/// order front, back, right, left, top, bottom.
inline Vorlan::MFInt32 cubeFaces() {
  return {4, 5, 6, 7, -1, 0, 3, 2, 1, -1, 1, 2, 6, 5, -1, 0, 4, 7, 3, -1, 3, 7, 6, 2, -1, 0, 1, 5, 4, -1};
}

/// The outward normals of the faces of cubeFaces(), in that order.
inline std::vector<Vorlan::SFVec3f> cubeFaceNormals() {
  return {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
}

/// The records of an indexed array in drawing order (one per triangle corner).
template <class Record>
std::vector<Record> drawnRecords(const std::vector<Record>& vertices, const Vorlan::MFInt32& indices) {
  std::vector<Record> records;
  for (int i : indices) records.push_back(vertices.at(static_cast<std::size_t>(i)));
  return records;
}

inline bool near(const Vorlan::SFVec3f& a, const Vorlan::SFVec3f& b, float tolerance = 1e-5f) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

inline bool isFinite(const Vorlan::SFVec3f& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool isUnit(const Vorlan::SFVec3f& v) { return std::fabs(v.norm() - 1) < 1e-5f; }

}  // namespace vorlan_test

#endif
