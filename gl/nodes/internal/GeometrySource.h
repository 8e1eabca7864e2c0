#ifndef VORLAN_GL_NODES_INTERNAL_GEOMETRYSOURCE_H
#define VORLAN_GL_NODES_INTERNAL_GEOMETRYSOURCE_H

// What the GL geometry nodes read from their X3D node: the property lists
// behind checked casts, index lists that nothing read from a file is trusted
// with, and the numeric guards shared by their updates.

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>

namespace Vorlan::X3D {
class X3DNode;
}

namespace Vorlan::GL::geometry {

/// The points of a coord node that is a Coordinate; null for any other node.
const MFVec3f* coordinatePoints(X3D::X3DNode* node);
/// The vectors of a normal node that is a Normal and holds at least one; null
/// otherwise (an empty list counts as no normals).
const MFVec3f* normalVectors(X3D::X3DNode* node);
/// The points of a texCoord node that is a TextureCoordinate; null otherwise.
const MFVec2f* textureCoordinates(X3D::X3DNode* node);

/// Which fields a vertex record has besides its normal and vertex.
template <class Record>
constexpr bool hasColour = std::is_same_v<Record, C4F_N3F_V3F> || std::is_same_v<Record, T2F_C4F_N3F_V3F>;
template <class Record>
constexpr bool hasTexCoord = std::is_same_v<Record, T2F_N3F_V3F> || std::is_same_v<Record, T2F_C4F_N3F_V3F>;

/// The colour when a colour node holds none for a vertex list that needs one:
/// opaque white, neutral under colour material.
constexpr SFColorRGBA noColour{1, 1, 1, 1};

/// The colours of a colour node as RGBA: a ColorRGBA's as they are, a Color's
/// opaque. Any other node (or none) holds no colours and is not present.
class ColourList {
public:
  explicit ColourList(X3D::X3DNode* node);

  bool present() const { return rgb_ || rgba_; }
  bool isRGBA() const { return rgba_ != nullptr; }
  std::size_t size() const { return rgba_ ? rgba_->size() : rgb_ ? rgb_->size() : 0; }
  bool empty() const { return size() == 0; }
  /// Colour i, which must be below size().
  SFColorRGBA operator[](std::size_t i) const { return rgba_ ? (*rgba_)[i] : SFColorRGBA((*rgb_)[i]); }

private:
  const MFColor* rgb_ = nullptr;
  const MFColorRGBA* rgba_ = nullptr;
};

/// True when k indexes a list of the given size.
inline bool inRange(long long k, std::size_t size) { return k >= 0 && static_cast<unsigned long long>(k) < size; }

/// True when the list holds an index (an entry >= 0). The X3D setters store an
/// empty per-vertex list as the single -1, which therefore counts as empty.
inline bool holdsIndex(const MFInt32& list) {
  for (int value : list)
    if (value >= 0) return true;
  return false;
}

/// A walk over an index list. Past its end it reads -1, which no list accepts,
/// so a list that runs out gives bad indices rather than reads beyond it.
class IndexCursor {
public:
  explicit IndexCursor(const MFInt32& list) : list_(&list) {}
  int value() const { return position_ < list_->size() ? (*list_)[position_] : -1; }
  void step() { ++position_; }

private:
  const MFInt32* list_;
  std::size_t position_ = 0;
};

/// v of length 1, or zero where v has no direction (zero, infinite or NaN):
/// degenerate geometry gives a zero normal, never NaN.
inline SFVec3f unitOrZero(const SFVec3f& v) {
  const double x = v.x, y = v.y, z = v.z;
  const double length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0) || !std::isfinite(length)) return SFVec3f();
  return SFVec3f(static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length));
}

/// True when every component of v is a finite number.
inline bool isFinite(const SFVec3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A colour component (0..1) as a byte: floor(c * 255), clamped to 0..255;
/// NaN gives 0.
inline unsigned char colourByte(float c) {
  if (!(c > 0)) return 0;
  if (c >= 1) return 255;
  return static_cast<unsigned char>(std::floor(c * 255.0f));
}

/// A record of a vertex and its colour in bytes (colourByte).
inline C4UB_V3F colouredVertex(const SFColorRGBA& colour, const SFVec3f& vertex) {
  C4UB_V3F record;
  record.color[0] = colourByte(colour.r);
  record.color[1] = colourByte(colour.g);
  record.color[2] = colourByte(colour.b);
  record.color[3] = colourByte(colour.a);
  record.vertex = vertex;
  return record;
}

/// One record per point that has a colour, in order: point k with colour k.
inline std::vector<C4UB_V3F> colouredVertices(const MFVec3f& points, const ColourList& colours) {
  std::vector<C4UB_V3F> records(points.size() < colours.size() ? points.size() : colours.size());
  for (std::size_t k = 0; k < records.size(); ++k) records[k] = colouredVertex(colours[k], points[k]);
  return records;
}

}  // namespace Vorlan::GL::geometry

#endif
