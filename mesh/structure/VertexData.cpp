/*
 * Keeps a vertex's values per face: each value sits once in an array, and each face maps to a
 * 16-bit position in it. The setters choose a position, either that of an entry to share or the
 * array's length, and mapTo appends where needed and records the face. The getters look the face
 * up through valueOf. The template members are defined here, so the explicit instantiations supply
 * them for the three array types.
 */
#include <vorlan/mesh/structure/VertexData.h>

#include <cstring>
#include <functional>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan::MESH {

template <class Array>
bool PerFaceValues<Array>::mapTo(const BaseSFFace* face, std::size_t position, const Value& value,
                                 const char* refusal) {
  // The position array_.size() asks for an append. With 65536 entries the last position is 65535,
  // the largest a uint16_t holds. A refusal leaves the array and the face's earlier mapping as
  // they were.
  if (position == array_.size()) {
    if (position == maxEntries) {
      cx3d << refusal << std::endl;
      return false;
    }
    // `value` may be an entry of the array itself: copy it before the array grows.
    const Value appended = value;
    array_.push_back(appended);
  }
  // Replaces an earlier mapping of the face; its old value stays in the array, where other faces
  // may still use it.
  map_[face] = static_cast<std::uint16_t>(position);
  return true;
}

template <class Array>
bool PerFaceValues<Array>::copyFace(const PerFaceValues& source, const BaseSFFace* from,
                                    const BaseSFFace* to) {
  auto it = source.map_.find(from);
  if (it == source.map_.end()) return true;
  const std::size_t position = it->second;
  const Value& value = source.array_[position];
  // The same bits, so that a value that equals nothing (NaN) is found as well.
  const bool same = position < array_.size() &&
                    std::memcmp(&array_[position], &value, sizeof(Value)) == 0;
  return mapTo(to, same ? position : array_.size(), value,
               "MESH::PerFaceValues::copyFace : the array is full, the value of the face is not "
               "copied!");
}

template class PerFaceValues<MFVec3f>;
template class PerFaceValues<MFColorRGBA>;
template class PerFaceValues<MFPoint2f>;

namespace {

/// The position of the first entry equal to `value`, or the array's length.
template <class Array>
std::size_t firstEqual(const Array& array, const typename Array::value_type& value) {
  // A linear search. A value that does not equal itself is not found, so each such value is
  // appended anew.
  std::size_t position = 0;
  while (position < array.size() && !(array[position] == value)) ++position;
  return position;
}

}  // namespace

const SFVec3f& VertexNormalData::getNormalOfFace(const BaseSFFace* face) const {
  return valueOf(face, SFVec3f::null);
}

bool VertexNormalData::setNormalOfFace(const SFVec3f& normal, const BaseSFFace* face) {
  return mapTo(face, firstEqual(array_, normal), normal,
               "MESH::VertexNormalData::setNormalOfFace : the normal array is full, the normal "
               "of the face is not set!");
}

const SFColorRGBA& VertexColorData::getColorOfFace(const BaseSFFace* face) const {
  return valueOf(face, SFColorRGBA::null);
}

bool VertexColorData::setColorOfFace(const SFColorRGBA& color, const BaseSFFace* face) {
  return mapTo(face, firstEqual(array_, color), color,
               "MESH::VertexColorData::setColorOfFace : the colour array is full, the colour "
               "of the face is not set!");
}

const SFPoint2f& VertexTexCoordData::getTexCoordOfFace(const BaseSFFace* face) const {
  return valueOf(face, SFPoint2f::null);
}

bool VertexTexCoordData::setTexCoordOfFace(const SFPoint2f& texCoord, const BaseSFFace* face) {
  // Shared only when texCoord is an entry of this array (compared by address).
  const std::less<const SFPoint2f*> before;
  // std::less orders unrelated pointers too, which the built-in < does not promise. With three
  // entries, a reference to the second gives position 1; a coordinate stored elsewhere gives 3 and
  // is appended.
  const SFPoint2f* first = array_.data();
  const SFPoint2f* end = first + array_.size();
  const std::size_t position = !array_.empty() && !before(&texCoord, first) && before(&texCoord, end)
                                   ? static_cast<std::size_t>(&texCoord - first)
                                   : array_.size();
  return mapTo(face, position, texCoord,
               "MESH::VertexTexCoordData::setTexCoordOfFace : the texture coordinate array is "
               "full, the texture coordinate of the face is not set!");
}

}  // namespace Vorlan::MESH
