#ifndef VORLAN_TESTS_X3D_PROCESSORS_WORLDTESTSUPPORT_H
#define VORLAN_TESTS_X3D_PROCESSORS_WORLDTESTSUPPORT_H

// Helpers of the shared-coordinate and world-coordinate tests (besides those of
// ProcessorTestSupport.h): nodes counted by class, and world positions computed
// independently of the library's matrices (doubles, every path walked).

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "x3d/processors/ProcessorTestSupport.h"

namespace vorlan_test {

template <class T>
int countOf(Vorlan::X3DAbstractNode* root) {
  int count = 0;
  forEachNode(root, [&count](Vorlan::X3DAbstractNode* node) { count += dynamic_cast<T*>(node) != nullptr; });
  return count;
}

/// An affine map in doubles: rows of the linear part, then the translation.
struct Affine {
  double a[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double t[3] = {0, 0, 0};

  std::array<double, 3> point(const std::array<double, 3>& p) const {
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i) r[i] = a[i][0] * p[0] + a[i][1] * p[1] + a[i][2] * p[2] + t[i];
    return r;
  }
  Affine operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) r.a[i][j] = a[i][0] * o.a[0][j] + a[i][1] * o.a[1][j] + a[i][2] * o.a[2][j];
      r.t[i] = a[i][0] * o.t[0] + a[i][1] * o.t[1] + a[i][2] * o.t[2] + t[i];
    }
    return r;
  }
  static Affine move(double x, double y, double z) {
    Affine r;
    r.t[0] = x;
    r.t[1] = y;
    r.t[2] = z;
    return r;
  }
  static Affine scale(double x, double y, double z) {
    Affine r;
    r.a[0][0] = x;
    r.a[1][1] = y;
    r.a[2][2] = z;
    return r;
  }
  /// Rodrigues' rotation about an axis (the identity for a zero axis).
  static Affine turn(const Vorlan::SFRotation& rotation) {
    Affine r;
    const double length = std::sqrt(double(rotation.x) * rotation.x + double(rotation.y) * rotation.y +
                                    double(rotation.z) * rotation.z);
    if (length == 0) return r;
    const double u[3] = {rotation.x / length, rotation.y / length, rotation.z / length};
    const double c = std::cos(double(rotation.angle)), s = std::sin(double(rotation.angle));
    const double k[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.a[i][j] = (i == j ? c : 0) + s * k[i][j] + (1 - c) * u[i] * u[j];
    return r;
  }
  /// The map of a Transform's fields: T C R SR S -SR -C.
  static Affine of(const Vorlan::X3D::Transform& transform) {
    const Vorlan::SFVec3f tr = transform.getTranslation(), ce = transform.getCenter(), sc = transform.getScale();
    Vorlan::SFRotation back = transform.getScaleOrientation();
    back.angle = -back.angle;
    return move(tr.x, tr.y, tr.z) * move(ce.x, ce.y, ce.z) * turn(transform.getRotation()) *
           turn(transform.getScaleOrientation()) * scale(sc.x, sc.y, sc.z) * turn(back) * move(-ce.x, -ce.y, -ce.z);
  }
  double det() const {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  }
  /// The normal's image: the inverse transpose, normalised.
  std::array<double, 3> normal(const std::array<double, 3>& n) const {
    // inverse transpose = cofactors / det
    double c[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
        c[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det();
      }
    std::array<double, 3> r{};
    for (int i = 0; i < 3; ++i) r[i] = c[i][0] * n[0] + c[i][1] * n[1] + c[i][2] * n[2];
    const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    if (length > 0)
      for (double& v : r) v /= length;
    return r;
  }
};

using Point = std::array<double, 3>;

/// What each path from the root shows: the world points of each Coordinate
/// and the world normals of each Normal reached (one entry per path), sorted.
struct WorldView {
  std::vector<Point> points;
  std::vector<Point> normals;
};

inline void viewBelow(Vorlan::X3DAbstractNode* node, const Affine& above, WorldView& view) {
  Affine here = above;
  if (auto* transform = dynamic_cast<Vorlan::X3D::Transform*>(node)) here = above * Affine::of(*transform);
  if (auto* coordinate = dynamic_cast<Vorlan::X3D::Coordinate*>(node))
    for (const Vorlan::SFVec3f& p : coordinate->getPoint()) view.points.push_back(here.point({p.x, p.y, p.z}));
  if (auto* normal = dynamic_cast<Vorlan::X3D::Normal*>(node))
    for (const Vorlan::SFVec3f& n : normal->getVector()) view.normals.push_back(here.normal({n.x, n.y, n.z}));
  for (Vorlan::X3DAbstractNode* child : node->getChildList()) viewBelow(child, here, view);
}

inline WorldView worldView(Vorlan::X3DAbstractNode* root) {
  WorldView view;
  viewBelow(root, Affine(), view);
  auto key = [](const Point& p) {
    return std::array<long, 3>{std::lround(p[0] * 1e3), std::lround(p[1] * 1e3), std::lround(p[2] * 1e3)};
  };
  auto order = [&key](const Point& a, const Point& b) { return key(a) < key(b); };
  std::sort(view.points.begin(), view.points.end(), order);
  std::sort(view.normals.begin(), view.normals.end(), order);
  return view;
}

/// Whether two sorted lists of points agree within `tolerance`.
inline bool near(const std::vector<Point>& a, const std::vector<Point>& b, double tolerance = 1e-4) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 3; ++k)
      if (!(std::fabs(a[i][k] - b[i][k]) <= tolerance)) return false;
  return true;
}

}  // namespace vorlan_test

#endif
