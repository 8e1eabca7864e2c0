/*
 * Generates the vertex and index arrays of the unit box, cone, cylinder and sphere and hands them
 * out as reference-counted shared instances. For the three shapes with sections,
 * getInstanceOfSection goes to the class's SharedArrayList, which looks up the clamped section
 * count and runs the constructor only on a miss; removeInstance goes back to the same list. The
 * box has no sections and keeps a single static pointer and counter instead. The constructors do
 * all the geometry, so an instance is complete once it is handed out. Vertex order and index order
 * together give the clockwise winding, so neither can change alone.
 */
#include <vorlan/gl/DrawArrays.h>

#include <algorithm>
#include <cmath>

namespace Vorlan::GL {

namespace {

// The angles are single-precision throughout.
constexpr float twoPi = 6.2831855f;
constexpr float pi = 3.1415927f;

// Requests outside the range are moved to its nearest end: 0 becomes 3 and 20000 becomes 16384.
unsigned int clampSections(unsigned int sections) {
  return std::clamp(sections, minDrawArraySections, maxDrawArraySections);
}

N3F_V3F record(const SFVec3f& normal, const SFVec3f& vertex) {
  N3F_V3F r;
  r.normal = normal;
  r.vertex = vertex;
  return r;
}

// 0, 1, ..., n, 1: a fan around record 0 over the n rim records, closed.
std::vector<unsigned int> closedFan(unsigned int n) {
  // For n = 3 this gives 0, 1, 2, 3, 1: five indices for three triangles, the last one (0, 3, 1)
  // closing the gap.
  std::vector<unsigned int> indices;
  indices.reserve(std::size_t(n) + 2);
  for (unsigned int i = 0; i <= n; ++i) indices.push_back(i);
  indices.push_back(1);
  return indices;
}

// A disc of cone and cylinder at height y, facing `normal`: its centre, then
// its rim, whose angle turns by the step from one record to the next.
std::vector<N3F_V3F> disc(unsigned int n, float step, float y, const SFVec3f& normal) {
  std::vector<N3F_V3F> disc;
  disc.reserve(std::size_t(n) + 1);
  disc.push_back(record(normal, SFVec3f(0, y, 0)));
  for (unsigned int i = 0; i < n; ++i) {
    // Multiplying afresh for each record keeps rounding errors from adding up round the rim. The
    // sign of the step decides the winding: negative suits a disc facing -y, positive one facing
    // +y.
    const float angle = static_cast<float>(i) * step;
    disc.push_back(record(normal, SFVec3f(std::cos(angle), y, std::sin(angle))));
  }
  return disc;
}

// The bottom disc of cone and cylinder, facing -y.
std::vector<N3F_V3F> bottomDisc(unsigned int n, float step) { return disc(n, step, -0.5f, SFVec3f(0, -1, 0)); }

}  // namespace

// Shared instances per section count.

template <class Array>
SharedArrayList<Array>::~SharedArrayList() {
  for (auto& entry : *this) delete entry.second.instance;
}

template <class Array>
Array* SharedArrayList<Array>::acquire(unsigned int sections) {
  // Clamped before the search, so that requests for 1, 2 and 3 sections share one entry. The key
  // then also equals the instance's own getSectionCount, by which release finds it.
  sections = clampSections(sections);
  for (auto& entry : *this) {
    if (entry.first == sections) {
      ++entry.second.count;
      return entry.second.instance;
    }
  }
  auto* instance = new Array(sections);
  this->push_back({sections, {1, instance}});
  return instance;
}

template <class Array>
void SharedArrayList<Array>::release(const Array* instance) {
  // Found by address as well as by count: a copy of a shared instance has the
  // same count but holds no reference.
  const unsigned int sections = instance->getSectionCount();
  for (auto entry = this->begin(); entry != this->end(); ++entry) {
    if (entry->first != sections || entry->second.instance != instance) continue;
    if (entry->second.count <= 0) return;
    if (--entry->second.count == 0) {
      delete entry->second.instance;
      // Erasing invalidates the iterator, so the loop must be left at once and not advanced.
      this->erase(entry);
    }
    return;
  }
}

template <class Array>
int SharedArrayList<Array>::countOf(unsigned int sections) const {
  sections = clampSections(sections);
  for (const auto& entry : *this)
    if (entry.first == sections) return entry.second.count;
  return 0;
}

// The member templates are defined in this file alone and the header declares these instantiations
// extern, so a further shape class needs a line in both places.
template class SharedArrayList<ConeDrawArray>;
template class SharedArrayList<CylinderDrawArray>;
template class SharedArrayList<SphereDrawArray>;

// Box.

BoxDrawArray* BoxDrawArray::getInstance() {
  if (_count == 0) _ref = new BoxDrawArray;
  ++_count;
  return _ref;
}

// Being static, this takes no instance: each call counts against the one shared box, whoever makes
// it.
void BoxDrawArray::removeInstance() {
  if (_count <= 0) return;
  if (--_count == 0) {
    delete _ref;
    _ref = nullptr;
  }
}

BoxDrawArray::BoxDrawArray() {
  // Corners are listed clockwise as seen from outside. Each face has its own four records because
  // a box corner needs a different normal on each of its three faces: 8 corners times 3 makes 24.
  struct Face {
    SFVec3f normal;
    SFVec3f corners[4];
  };
  constexpr float h = 0.5f;
  const Face faces[6] = {
      {{0, 0, 1}, {{-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}}},
      {{0, 0, -1}, {{h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, -h}}},
      {{-1, 0, 0}, {{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}},
      {{1, 0, 0}, {{h, -h, h}, {h, h, h}, {h, h, -h}, {h, -h, -h}}},
      {{0, -1, 0}, {{-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}}},
      {{0, 1, 0}, {{-h, h, h}, {-h, h, -h}, {h, h, -h}, {h, h, h}}},
  };
  vertices_.reserve(24);
  indices_.reserve(36);
  for (unsigned int f = 0; f < 6; ++f) {
    for (const SFVec3f& corner : faces[f].corners) vertices_.push_back(record(faces[f].normal, corner));
    const unsigned int b = 4 * f;
    // Splits the face along the diagonal from b + 1 to b + 3, keeping both triangles clockwise.
    // Face 1 gives 4, 5, 7 and 7, 5, 6.
    indices_.insert(indices_.end(), {b, b + 1, b + 3, b + 3, b + 1, b + 2});
  }
}

BoxDrawArray::~BoxDrawArray() = default;

// Cone.

ConeDrawArray* ConeDrawArray::getInstanceOfSection(const unsigned int& sections) {
  return _refList.acquire(sections);
}

// The last release deletes this very object, so no member may be touched after the call.
void ConeDrawArray::removeInstance() { _refList.release(this); }

ConeDrawArray::ConeDrawArray(const unsigned int& sections) : sections_(clampSections(sections)) {
  const unsigned int n = sections_;
  const float step = -twoPi / static_cast<float>(n);
  bottomVertices_ = bottomDisc(n, step);

  // The side rim turns the other way round from the bottom rim.
  sideVertices_.reserve(std::size_t(n) + 1);
  // All side triangles share this one apex record, so it cannot carry a normal for each and points
  // straight up.
  sideVertices_.push_back(record(SFVec3f(0, 1, 0), SFVec3f(0, 0.5f, 0)));
  for (unsigned int i = 0; i < n; ++i) {
    const float phi = -(static_cast<float>(i) * step);
    const float c = std::cos(phi), s = std::sin(phi);
    // The slant line from apex to rim crossed with the rim's tangent. At phi = 0 that is (1, -1,
    // 0) x (0, 0, -1) = (1, 1, 0), pointing outwards and up; swapping the operands would turn it
    // inwards.
    const SFVec3f normal = crossprod(SFVec3f(c, -1, s), SFVec3f(s, 0, -c));
    sideVertices_.push_back(record(normal, SFVec3f(c, -0.5f, s)));
  }
  sideIndices_ = closedFan(n);
  bottomIndices_ = closedFan(n);
}

ConeDrawArray::~ConeDrawArray() = default;

// Cylinder.

CylinderDrawArray* CylinderDrawArray::getInstanceOfSection(const unsigned int& sections) {
  return _refList.acquire(sections);
}

void CylinderDrawArray::removeInstance() { _refList.release(this); }

CylinderDrawArray::CylinderDrawArray(const unsigned int& sections) : sections_(clampSections(sections)) {
  const unsigned int n = sections_;
  const float step = -twoPi / static_cast<float>(n);
  bottomVertices_ = bottomDisc(n, step);

  // The top rim turns the other way round from the bottom rim.
  topVertices_ = disc(n, -step, 0.5f, SFVec3f(0, 1, 0));

  sideVertices_.reserve(2 * std::size_t(n));
  sideIndices_.reserve(2 * std::size_t(n) + 2);
  for (unsigned int i = 0; i < n; ++i) {
    const float theta = static_cast<float>(i) * step;
    const float c = std::cos(theta), s = std::sin(theta);
    const SFVec3f normal(c, 0, s);
    // Bottom before top in each pair: with the negative step this makes the strip clockwise from
    // outside. The discs have rim records of their own, since their normals are vertical.
    sideVertices_.push_back(record(normal, SFVec3f(c, -0.5f, s)));
    sideVertices_.push_back(record(normal, SFVec3f(c, 0.5f, s)));
  }
  for (unsigned int i = 0; i < 2 * n; ++i) sideIndices_.push_back(i);
  // Repeating the first pair closes the strip. For n = 3 the indices are 0 to 5, 0, 1: eight
  // indices, six triangles.
  sideIndices_.push_back(0);
  sideIndices_.push_back(1);

  bottomIndices_ = closedFan(n);
  topIndices_ = closedFan(n);
}

CylinderDrawArray::~CylinderDrawArray() = default;

// Sphere.

SphereDrawArray* SphereDrawArray::getInstanceOfSection(const unsigned int& sections) {
  return _refList.acquire(sections);
}

void SphereDrawArray::removeInstance() { _refList.release(this); }

SphereDrawArray::SphereDrawArray(const unsigned int& sections) : sections_(clampSections(sections)) {
  const unsigned int N = sections_;
  const float thetaStep = pi / static_cast<float>(N);
  const float phiStep = twoPi / static_cast<float>(N);

  vertices_.reserve(std::size_t(N) * (N - 1) + 2);
  const SFVec3f north(0, 1, 0), south(0, -1, 0);
  vertices_.push_back(record(north, north));
  // Starts at 1 and stops before N because the poles, at j = 0 and j = N, are single records and
  // not rings.
  for (unsigned int j = 1; j < N; ++j) {
    const float theta = static_cast<float>(j) * thetaStep;
    const float sinTheta = std::sin(theta), cosTheta = std::cos(theta);
    for (unsigned int i = 0; i < N; ++i) {
      const float phi = static_cast<float>(i) * phiStep;
      const SFVec3f p(sinTheta * std::sin(phi), cosTheta, sinTheta * std::cos(phi));
      vertices_.push_back(record(p, p));
    }
  }
  vertices_.push_back(record(south, south));

  // Widened to size_t before multiplying. At 16384 sections this is 1610514432 indices, still
  // below 2^31.
  indices_.reserve(6 * std::size_t(N) * (N - 1));
  auto triangle = [this](unsigned int a, unsigned int b, unsigned int c) {
    indices_.insert(indices_.end(), {a, b, c});
  };
  // North cap.
  for (unsigned int a = 1; a < N; ++a) triangle(0, a + 1, a);
  triangle(0, 1, N);
  // The N - 2 bands between consecutive rings.
  for (unsigned int k = 0; k + 2 < N; ++k) {
    // U is the first record of the upper ring and L that of the ring below. With N = 4 and k = 1
    // they are 5 and 9.
    const unsigned int U = 1 + k * N, L = U + N;
    for (unsigned int i = 0; i + 1 < N; ++i) {
      triangle(U + i, L + i + 1, L + i);
      triangle(L + i + 1, U + i, U + i + 1);
    }
    // The last quad wraps to the start of both rings; U + N would already be L, a record of the
    // lower ring.
    triangle(L + N - 1, U + N - 1, L);
    triangle(L, U + N - 1, U);
  }
  // South cap.
  const unsigned int R = 1 + (N - 2) * N, S = N * (N - 1) + 1;
  // With N = 4, R is 9 and S is 13: the fan runs (9, 10, 13), (10, 11, 13), (11, 12, 13) and the
  // line after it closes with (12, 9, 13).
  for (unsigned int a = 0; a + 1 < N; ++a) triangle(R + a, R + a + 1, S);
  triangle(R + N - 1, R, S);
}

SphereDrawArray::~SphereDrawArray() = default;

}  // namespace Vorlan::GL
