#include <vorlan/gl/nodes/Rendering/TriangleSet.h>

#include <cstdint>

#include <vorlan/gl/nodes/internal/DrawBracket.h>
#include <vorlan/gl/nodes/internal/GeometrySource.h>
#include <vorlan/x3d/nodes/Rendering/TriangleSet.h>

namespace Vorlan::GL {

namespace {

using geometry::hasColour;
using geometry::hasTexCoord;
using geometry::unitOrZero;

const MFVec2f noTexCoords;

// The lists a builder reads and the X3D node's per-vertex flags.
struct Lists {
  const MFVec3f& points;
  const MFVec3f& normals;
  bool normalPerVertex;
  bool colorPerVertex;
  geometry::ColourList colours;
  const MFVec2f& texCoords;
};

// Calls build with the lists that a builder of records of type Record reads:
// colours only for records with a colour, texture coordinates only for
// records with one; nothing for those when the node's texture coordinate node
// is not a TextureCoordinate.
template <class Record, class Build>
void withLists(const X3D::X3DComposedGeometryNode& source, const MFVec3f& points, const MFVec3f& normals,
               Build build) {
  const MFVec2f* texCoords = &noTexCoords;
  if constexpr (hasTexCoord<Record>) {
    texCoords = geometry::textureCoordinates(source.getTexCoord());
    if (!texCoords) return;
  }
  build(Lists{points, normals, source.getNormalPerVertex(), source.getColorPerVertex(),
              geometry::ColourList(hasColour<Record> ? source.getColor() : nullptr), *texCoords});
}

// The X3D node of a GL node, of the type the GL node is built from.
template <class Source>
const Source& sourceOf(const X3DNode& node) {
  return dynamic_cast<const Source&>(*node.getX3DReference());
}

// The record of the corner at point k in triangle t (both counted over the
// whole node); false where a list has no entry for it.
template <class Record>
bool makeRecord(const Lists& lists, std::uint64_t k, std::uint64_t t, Record& record) {
  if (k >= lists.points.size()) return false;
  record.vertex = lists.points[k];
  if (!lists.normals.empty()) {
    const std::uint64_t i = lists.normalPerVertex ? k : t;
    if (i >= lists.normals.size()) return false;
    record.normal = lists.normals[i];
  }
  if constexpr (hasColour<Record>) {
    record.color = geometry::noColour;
    if (!lists.colours.empty()) {
      const std::uint64_t i = lists.colorPerVertex ? k : t;
      if (i >= lists.colours.size()) return false;
      record.color = lists.colours[i];
    }
  }
  if constexpr (hasTexCoord<Record>) {
    if (!lists.texCoords.empty()) {
      if (k >= lists.texCoords.size()) return false;
      record.texCoord = lists.texCoords[k];
    }
  }
  return true;
}

SFVec3f cross(const SFVec3f& a, const SFVec3f& b, bool ccw) { return ccw ? crossprod(a, b) : crossprod(b, a); }

// --- Triangle set ---------------------------------------------------------

template <class Record>
void buildTriangles(const X3D::TriangleSet& source, const MFVec3f& points, const MFVec3f& normals,
                    std::vector<Record>& out) {
  withLists<Record>(source, points, normals, [&out](const Lists& lists) {
    const std::size_t triangles = lists.points.size() / 3;
    out.reserve(3 * triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
      Record corners[3];
      bool good = true;
      for (std::size_t c = 0; c < 3; ++c) good = makeRecord(lists, 3 * t + c, t, corners[c]) && good;
      if (good) out.insert(out.end(), corners, corners + 3);
    }
  });
}

// --- Fans and strips ------------------------------------------------------

enum class Kind { fan, strip };

// What tells fans and strips apart: the kind, the counts and the native primitive.
template <class Source>
struct Groups;

template <>
struct Groups<X3D::TriangleFanSet> {
  static constexpr Kind kind = Kind::fan;
  static constexpr GLenum primitive = GL_TRIANGLE_FAN;
  static const MFInt32& counts(const X3D::TriangleFanSet& source) { return source.getFanCount(); }
};

template <>
struct Groups<X3D::TriangleStripSet> {
  static constexpr Kind kind = Kind::strip;
  static constexpr GLenum primitive = GL_TRIANGLE_STRIP;
  static const MFInt32& counts(const X3D::TriangleStripSet& source) { return source.getStripCount(); }
};

// The vertex (within its fan or strip) at corner c of the group's triangle t:
// fans turn around their first vertex, strips swap the last two corners of
// every odd triangle, so that all keep the winding of the group.
std::uint64_t cornerOf(Kind kind, std::uint64_t t, int c) {
  if (kind == Kind::fan) return c == 0 ? 0 : t + c;
  if (t % 2 == 0) return t + c;
  return c == 0 ? t : c == 1 ? t + 2 : t + 1;
}

// The groups (fans or strips) as counts give them: their first point and
// triangle over the whole node. A group reaching past the points does not fit
// (and no later one does); a negative count counts as none.
template <class Visit>
void forEachGroup(const MFInt32& counts, std::size_t points, Visit visit) {
  std::uint64_t vertex = 0, triangle = 0;
  for (std::size_t g = 0; g < counts.size(); ++g) {
    const std::uint64_t m = counts[g] > 0 ? static_cast<std::uint64_t>(counts[g]) : 0;
    const std::uint64_t triangles = m >= 3 ? m - 2 : 0;
    visit(g, vertex, m, triangle, vertex + m <= points);
    vertex += m;
    triangle += triangles;
  }
}

// The normals of the triangles of a fan or strip of m points from `first`.
void groupTriangleNormals(Kind kind, const MFVec3f& p, std::uint64_t first, std::uint64_t m, bool ccw, MFVec3f& out) {
  for (std::uint64_t t = 0; t + 2 < m; ++t) {
    if (kind == Kind::fan) {
      const SFVec3f& centre = p[first];
      const SFVec3f& a = p[first + t + 1];
      const SFVec3f& b = p[first + t + 2];
      out.push_back(unitOrZero(cross(b - a, centre - a, ccw)));
    } else {
      const SFVec3f& s = p[first + t];
      const SFVec3f a = p[first + t + 1] - s;
      const SFVec3f c = p[first + t + 2] - s;
      out.push_back(unitOrZero(cross(a, c, ccw == (t % 2 == 0))));
    }
  }
}

// Computed normals of fans and strips: per triangle, group after group; or
// per point, the unit sum of the normals of the group's triangles holding it.
void computeGroupNormals(Kind kind, const MFInt32& counts, const MFVec3f& points, bool ccw, bool perVertex,
                         MFVec3f& normals) {
  normals.clear();
  if (perVertex) normals.assign(points.size(), SFVec3f());
  MFVec3f faces;
  forEachGroup(counts, points.size(), [&](std::size_t, std::uint64_t first, std::uint64_t m, std::uint64_t, bool fits) {
    if (!fits) return;
    if (!perVertex) {
      groupTriangleNormals(kind, points, first, m, ccw, normals);
      return;
    }
    faces.clear();
    groupTriangleNormals(kind, points, first, m, ccw, faces);
    const std::uint64_t triangles = faces.size();
    for (std::uint64_t j = 0; j < m; ++j) {
      SFVec3f sum;
      if (kind == Kind::fan && j == 0) {
        for (const SFVec3f& f : faces) sum += f;
      } else {
        // Fans: vertex j lies in triangles j-2 and j-1; strips: j-2 .. j.
        const std::uint64_t last = kind == Kind::fan ? j - 1 : j;
        for (std::uint64_t t = j >= 2 ? j - 2 : 0; t <= last && t < triangles; ++t) sum += faces[t];
      }
      normals[first + j] = unitOrZero(sum);
    }
  });
}

// One array per group: one record per point (native form) or three per
// triangle. A group that does not fit or reads outside a list keeps an empty
// array; the lists are consumed past it all the same.
template <class Record>
void buildGroups(Kind kind, const MFInt32& counts, const Lists& lists, bool native,
                 std::vector<std::vector<Record>>& out) {
  out.resize(counts.size());
  forEachGroup(counts, lists.points.size(),
               [&](std::size_t g, std::uint64_t first, std::uint64_t m, std::uint64_t firstTriangle, bool fits) {
                 if (!fits) return;
                 std::vector<Record>& array = out[g];
                 bool good = true;
                 if (native) {
                   array.resize(m);
                   for (std::uint64_t j = 0; j < m; ++j) good = makeRecord(lists, first + j, 0, array[j]) && good;
                 } else {
                   const std::uint64_t triangles = m >= 3 ? m - 2 : 0;
                   array.resize(3 * triangles);
                   for (std::uint64_t t = 0; t < triangles; ++t)
                     for (int c = 0; c < 3; ++c)
                       good =
                           makeRecord(lists, first + cornerOf(kind, t, c), firstTriangle + t, array[3 * t + c]) && good;
                 }
                 if (!good) std::vector<Record>().swap(array);
               });
}

// Native form where every attribute is per vertex (normals, and colours if
// the records have them).
template <class Record>
bool nativeForm(const Lists& lists) {
  return lists.normalPerVertex && (!hasColour<Record> || lists.colorPerVertex);
}

// --- Drawing --------------------------------------------------------------

// Draws record arrays inside one bracket of the state it changes.
template <class Record>
class ArrayDraw {
public:
  ArrayDraw(bool solid, bool ccw)
      : bracket_(drawnState | (solid ? GL_POLYGON_BIT : 0) | (hasColour<Record> ? colourMaterialState : 0)) {
    if (solid) {
      glEnable(GL_CULL_FACE);
      glFrontFace(ccw ? GL_CCW : GL_CW);
      glCullFace(GL_BACK);
    }
    if (hasColour<Record>) glEnable(GL_COLOR_MATERIAL);
  }

  void operator()(const std::vector<Record>& array, GLenum primitive) const {
    if (array.size() < 3) return;
    glInterleavedArrays(Record::format, 0, array.data());
    glDrawArrays(primitive, 0, static_cast<GLsizei>(array.size()));
  }

private:
  DrawBracket bracket_;
};

template <class Record>
void drawTriangles(const std::vector<Record>& array, bool solid, bool ccw) {
  if (array.size() < 3) return;
  ArrayDraw<Record>(solid, ccw)(array, GL_TRIANGLES);
}

template <class Record>
void drawGroups(const std::vector<std::vector<Record>>& arrays, GLenum primitive, bool solid, bool ccw) {
  bool any = false;
  for (const std::vector<Record>& array : arrays) any = any || array.size() >= 3;
  if (!any) return;
  const ArrayDraw<Record> draw(solid, ccw);
  for (const std::vector<Record>& array : arrays) draw(array, primitive);
}

// Calls draw with the one of the four arrays that the node's colour and
// texture-coordinate flags name.
template <class N, class C, class T, class TC, class Draw>
void drawChosen(const X3DComposedGeometryNode& node, const N& n3f, const C& c4f, const T& t2f, const TC& t2fC4f,
                Draw draw) {
  if (node.getColor() && node.getTexCoord())
    draw(t2fC4f);
  else if (node.getColor())
    draw(c4f);
  else if (node.getTexCoord())
    draw(t2f);
  else
    draw(n3f);
}

// The private steps of a triangle set's update, as the node's members.
template <class Node>
struct Steps {
  void (Node::*computeArrays)(const MFVec3f&, MFVec3f&);
  void (Node::*noColorNoTexCoord)(const MFVec3f&, const MFVec3f&);
  void (Node::*colorNoTexCoord)(const MFVec3f&, const MFVec3f&);
  void (Node::*noColorTexCoord)(const MFVec3f&, const MFVec3f&);
  void (Node::*colorTexCoord)(const MFVec3f&, const MFVec3f&);
};

// The update of the three sets after the arrays were emptied: the points, the
// flags, the given or computed normals, then the builder of the format that
// the colour and texture-coordinate nodes ask for.
template <class Node>
void updateFrom(Node& node, const X3D::X3DComposedGeometryNode& source, const Steps<Node>& steps) {
  const MFVec3f* points = geometry::coordinatePoints(source.getCoord());
  if (!points) return;
  node.setSolid(source.getSolid());
  node.setCcw(source.getCcw());
  const MFVec3f* given = geometry::normalVectors(source.getNormal());
  MFVec3f computed;
  if (!given) (node.*steps.computeArrays)(*points, computed);
  const MFVec3f& normals = given ? *given : computed;
  const bool colour = geometry::ColourList(source.getColor()).present();
  const bool texCoord = source.getTexCoord() != nullptr;
  node.setColor(colour);
  node.setTexCoord(texCoord);
  if (colour && texCoord)
    (node.*steps.colorTexCoord)(*points, normals);
  else if (colour)
    (node.*steps.colorNoTexCoord)(*points, normals);
  else if (texCoord)
    (node.*steps.noColorTexCoord)(*points, normals);
  else
    (node.*steps.noColorNoTexCoord)(*points, normals);
}

// A fan or strip builder: the lists, the form (set on the node) and the arrays.
template <class Record, class Source>
void buildGroupSet(X3DComposedGeometryNode& node, const Source& source, const MFVec3f& points,
                   const MFVec3f& normals, std::vector<std::vector<Record>>& out) {
  withLists<Record>(source, points, normals, [&](const Lists& lists) {
    const bool native = nativeForm<Record>(lists);
    node.setVerticesDuplicated(!native);
    buildGroups(Groups<Source>::kind, Groups<Source>::counts(source), lists, native, out);
  });
}

}  // namespace

// === TriangleSet ===========================================================

TriangleSet::TriangleSet() { defineTypeName(this, "TriangleSet", "Rendering", ""); }

TriangleSet::TriangleSet(const TriangleSet& other) = default;

TriangleSet& TriangleSet::operator=(const TriangleSet& other) = default;

TriangleSet::~TriangleSet() = default;

X3DAbstractNode* TriangleSet::clone() const { return new TriangleSet(*this); }

void TriangleSet::update() {
  auto* source = dynamic_cast<X3D::TriangleSet*>(getX3DReference());
  if (!source) return;
  n3fV3f_.clear();
  c4fN3fV3f_.clear();
  t2fN3fV3f_.clear();
  t2fC4fN3fV3f_.clear();
  updateFrom(*this, *source,
             Steps<TriangleSet>{&TriangleSet::computeArrays, &TriangleSet::computeNoColorNoTexCoord,
                                &TriangleSet::computeColorNoTexCoord, &TriangleSet::computeNoColorTexCoord,
                                &TriangleSet::computeColorTexCoord});
}

void TriangleSet::computeArrays(const MFVec3f& points, MFVec3f& normals) {
  const bool perVertex = sourceOf<X3D::TriangleSet>(*this).getNormalPerVertex();
  const std::size_t triangles = points.size() / 3;
  normals.assign(perVertex ? points.size() : triangles, SFVec3f());
  for (std::size_t t = 0; t < triangles; ++t) {
    const SFVec3f& p0 = points[3 * t];
    const SFVec3f n = unitOrZero(cross(points[3 * t + 1] - p0, points[3 * t + 2] - p0, getCcw()));
    if (perVertex)
      normals[3 * t] = normals[3 * t + 1] = normals[3 * t + 2] = n;
    else
      normals[t] = n;
  }
}

void TriangleSet::computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildTriangles(sourceOf<X3D::TriangleSet>(*this), points, normals, n3fV3f_);
}

void TriangleSet::computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildTriangles(sourceOf<X3D::TriangleSet>(*this), points, normals, c4fN3fV3f_);
}

void TriangleSet::computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildTriangles(sourceOf<X3D::TriangleSet>(*this), points, normals, t2fN3fV3f_);
}

void TriangleSet::computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildTriangles(sourceOf<X3D::TriangleSet>(*this), points, normals, t2fC4fN3fV3f_);
}

void TriangleSet::draw() const {
  drawChosen(*this, n3fV3f_, c4fN3fV3f_, t2fN3fV3f_, t2fC4fN3fV3f_,
             [this](const auto& array) { drawTriangles(array, getSolid(), getCcw()); });
}

// === Fans and strips =======================================================

template <class Source>
TriangleGroupSet<Source>::TriangleGroupSet() = default;

template <class Source>
TriangleGroupSet<Source>::TriangleGroupSet(const TriangleGroupSet& other) = default;

template <class Source>
TriangleGroupSet<Source>::~TriangleGroupSet() = default;

template <class Source>
void TriangleGroupSet<Source>::update() {
  auto* source = dynamic_cast<Source*>(getX3DReference());
  if (!source) return;
  n3fV3f_.clear();
  c4fN3fV3f_.clear();
  t2fN3fV3f_.clear();
  t2fC4fN3fV3f_.clear();
  updateFrom(*this, *source,
             Steps<TriangleGroupSet>{&TriangleGroupSet::computeArrays, &TriangleGroupSet::computeNoColorNoTexCoord,
                                     &TriangleGroupSet::computeColorNoTexCoord,
                                     &TriangleGroupSet::computeNoColorTexCoord, &TriangleGroupSet::computeColorTexCoord});
}

template <class Source>
void TriangleGroupSet<Source>::computeArrays(const MFVec3f& points, MFVec3f& normals) {
  const Source& source = sourceOf<Source>(*this);
  computeGroupNormals(Groups<Source>::kind, Groups<Source>::counts(source), points, getCcw(),
                      source.getNormalPerVertex(), normals);
}

template <class Source>
void TriangleGroupSet<Source>::computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildGroupSet(*this, sourceOf<Source>(*this), points, normals, n3fV3f_);
}

template <class Source>
void TriangleGroupSet<Source>::computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildGroupSet(*this, sourceOf<Source>(*this), points, normals, c4fN3fV3f_);
}

template <class Source>
void TriangleGroupSet<Source>::computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildGroupSet(*this, sourceOf<Source>(*this), points, normals, t2fN3fV3f_);
}

template <class Source>
void TriangleGroupSet<Source>::computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals) {
  buildGroupSet(*this, sourceOf<Source>(*this), points, normals, t2fC4fN3fV3f_);
}

template <class Source>
void TriangleGroupSet<Source>::draw() const {
  const GLenum primitive = getVerticesDuplicated() ? GL_TRIANGLES : Groups<Source>::primitive;
  drawChosen(*this, n3fV3f_, c4fN3fV3f_, t2fN3fV3f_, t2fC4fN3fV3f_,
             [this, primitive](const auto& arrays) { drawGroups(arrays, primitive, getSolid(), getCcw()); });
}

template class TriangleGroupSet<X3D::TriangleFanSet>;
template class TriangleGroupSet<X3D::TriangleStripSet>;

TriangleFanSet::TriangleFanSet() { defineTypeName(this, "TriangleFanSet", "Rendering", ""); }

TriangleFanSet::TriangleFanSet(const TriangleFanSet& other) = default;

TriangleFanSet& TriangleFanSet::operator=(const TriangleFanSet& other) = default;

TriangleFanSet::~TriangleFanSet() = default;

X3DAbstractNode* TriangleFanSet::clone() const { return new TriangleFanSet(*this); }

TriangleStripSet::TriangleStripSet() { defineTypeName(this, "TriangleStripSet", "Rendering", ""); }

TriangleStripSet::TriangleStripSet(const TriangleStripSet& other) = default;

TriangleStripSet& TriangleStripSet::operator=(const TriangleStripSet& other) = default;

TriangleStripSet::~TriangleStripSet() = default;

X3DAbstractNode* TriangleStripSet::clone() const { return new TriangleStripSet(*this); }

}  // namespace Vorlan::GL
