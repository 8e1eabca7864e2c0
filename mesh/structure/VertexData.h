#ifndef VORLAN_MESH_STRUCTURE_VERTEXDATA_H
#define VORLAN_MESH_STRUCTURE_VERTEXDATA_H

#include <cstddef>
#include <cstdint>
#include <map>

#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan::MESH {

class BaseSFFace;

/// The position of a vertex; (0 0 0) until set.
class VertexPointData {
public:
  const SFPoint3f& getPoint() const { return point_; }
  void setPoint(const SFPoint3f& point) { point_ = point; }

private:
  SFPoint3f point_{0, 0, 0};
};

/// Marks the vertex data classes that keep a value per face using the vertex:
/// a face that is destroyed is erased from them (eraseFace), and a copied
/// vertex set keeps their arrays but not their faces (clearFaces).
class PerFaceData {};

/// Values of a vertex per face: an array of values, and a map from each face
/// to the position of its value. Positions are 16-bit: an array holds at most
/// maxEntries values, and a value that would need a further one is refused
/// with a line on the log.
template <class Array>
class PerFaceValues : public PerFaceData {
public:
  using Value = typename Array::value_type;
  using FaceMap = std::map<const BaseSFFace*, std::uint16_t>;
  static constexpr std::size_t maxEntries = std::size_t(UINT16_MAX) + 1;

  const FaceMap& getMap() const { return map_; }
  /// Maps `to` to the value `from` maps to; nothing when `from` has none.
  void copyFace(const BaseSFFace* from, const BaseSFFace* to) {
    auto it = map_.find(from);
    if (it != map_.end()) map_[to] = it->second;
  }
  /// Maps `to` to the value that `source` (another vertex's data) maps `from`
  /// to: to the same position when this array holds that very value there, as
  /// a copy of the source's array does; else to the value appended. Nothing
  /// when `from` has no value in `source`; false, with a line on the log,
  /// when the array is full.
  bool copyFace(const PerFaceValues& source, const BaseSFFace* from, const BaseSFFace* to);
  void eraseFace(const BaseSFFace* face) { map_.erase(face); }
  /// Forgets every face; the array stays.
  void clearFaces() { map_.clear(); }

protected:
  /// The value the face maps to, or `none`.
  const Value& valueOf(const BaseSFFace* face, const Value& none) const {
    auto it = map_.find(face);
    return it == map_.end() ? none : array_[it->second];
  }
  /// Maps the face to `position`; a position equal to the array's length
  /// appends `value` first. False, with `refusal` on the log, when the array is
  /// full.
  bool mapTo(const BaseSFFace* face, std::size_t position, const Value& value,
             const char* refusal);

  Array array_;
  FaceMap map_;
};

/// Normals of a vertex per face; equal normals share one entry.
class VertexNormalData : public PerFaceValues<MFVec3f> {
public:
  const MFVec3f& getNormalArray() const { return array_; }
  /// The normal of the face, or SFVec3f::null when it has none.
  const SFVec3f& getNormalOfFace(const BaseSFFace* face) const;
  /// Maps the face to the first equal normal of the array, or to the normal
  /// appended; false when the array is full.
  bool setNormalOfFace(const SFVec3f& normal, const BaseSFFace* face);
};

/// Colours of a vertex per face; equal colours share one entry.
class VertexColorData : public PerFaceValues<MFColorRGBA> {
public:
  const MFColorRGBA& getColorArray() const { return array_; }
  /// The colour of the face, or SFColorRGBA::null when it has none.
  const SFColorRGBA& getColorOfFace(const BaseSFFace* face) const;
  /// Maps the face to the first equal colour of the array, or to the colour
  /// appended; false when the array is full.
  bool setColorOfFace(const SFColorRGBA& color, const BaseSFFace* face);
};

/// Texture coordinates of a vertex per face. An entry is shared only when the
/// coordinate given is that very entry of the array (as getTexCoordOfFace
/// returns it); any other coordinate, even an equal one, is appended.
class VertexTexCoordData : public PerFaceValues<MFPoint2f> {
public:
  const MFPoint2f& getTexCoordArray() const { return array_; }
  /// The texture coordinate of the face, or SFPoint2f::null when it has none.
  const SFPoint2f& getTexCoordOfFace(const BaseSFFace* face) const;
  /// False when the array is full.
  bool setTexCoordOfFace(const SFPoint2f& texCoord, const BaseSFFace* face);
};

extern template class PerFaceValues<MFVec3f>;
extern template class PerFaceValues<MFColorRGBA>;
extern template class PerFaceValues<MFPoint2f>;

}  // namespace Vorlan::MESH

#endif
