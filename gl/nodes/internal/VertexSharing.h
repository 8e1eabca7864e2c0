#ifndef VORLAN_GL_NODES_INTERNAL_VERTEXSHARING_H
#define VORLAN_GL_NODES_INTERNAL_VERTEXSHARING_H

// Vertex sharing of the indexed face set: a corner made from X3D point p reuses
// the GL vertex made before from p whose record is equal in every field, else
// becomes a new GL vertex. A hash table over (point, record) finds it in
// constant time however many GL vertices one point has. The hash treats -0 as
// 0, as equality does; a record holding NaN equals nothing and is never looked
// up or stored.

#include <cstdint>
#include <cstring>
#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>

namespace Vorlan::GL {

/// Hash of a record's fields, with the NaN test on the way.
class RecordHash {
public:
  explicit RecordHash(int point) : h_(static_cast<std::uint64_t>(static_cast<std::uint32_t>(point)) + 1) {}

  void add(float f) {
    if (f != f) nan_ = true;
    std::uint32_t bits = 0;
    if (f != 0.0f) std::memcpy(&bits, &f, sizeof bits);  // -0 hashes as 0
    h_ = (h_ ^ bits) * 0x9E3779B97F4A7C15ull;
  }
  void add(const SFVec2f& v) { add(v.x), add(v.y); }
  void add(const SFVec3f& v) { add(v.x), add(v.y), add(v.z); }
  void add(const SFColorRGBA& c) { add(c.r), add(c.g), add(c.b), add(c.a); }

  bool nan() const { return nan_; }
  std::uint32_t value() const {
    std::uint64_t h = h_ ^ (h_ >> 29);
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }

private:
  std::uint64_t h_;
  bool nan_ = false;
};

inline void hashFields(RecordHash& h, const N3F_V3F& r) { h.add(r.vertex), h.add(r.normal); }
inline void hashFields(RecordHash& h, const C4F_N3F_V3F& r) { h.add(r.vertex), h.add(r.normal), h.add(r.color); }
inline void hashFields(RecordHash& h, const T2F_N3F_V3F& r) { h.add(r.vertex), h.add(r.normal), h.add(r.texCoord); }
inline void hashFields(RecordHash& h, const T2F_C4F_N3F_V3F& r) {
  h.add(r.vertex), h.add(r.normal), h.add(r.color), h.add(r.texCoord);
}

/// Hands out GL vertices for (point, record) pairs, appending new ones to the
/// vertex array and to the point's entry of the point-to-GL-vertex map. The
/// first few GL vertices of a point are compared directly (nearly every point
/// has at most one per adjacent face); any further ones are found through a
/// hash table of (point, record), so a lookup costs a bounded number of
/// comparisons however many GL vertices a point has. The arrays are the
/// caller's and must outlive the table.
template <class Record>
class VertexSharing {
public:
  /// How many GL vertices of a point are compared directly.
  static constexpr std::size_t direct = 8;

  VertexSharing(std::vector<Record>& vertices, std::vector<MFInt32>& x3dToGL)
      : vertices_(vertices), x3dToGL_(x3dToGL), slots_(16, Slot{-1, 0, 0}) {}

  /// The GL vertex for a corner made from point p (a valid index of the map).
  /// `shareable` tells whether later corners equal to this one get it too (not
  /// for a record holding NaN, which equals nothing).
  int vertexFor(int point, const Record& record, bool& shareable) {
    MFInt32& copies = x3dToGL_[point];
    const std::size_t compared = copies.size() < direct ? copies.size() : direct;
    for (std::size_t k = 0; k < compared; ++k) {
      if (vertices_[copies[k]] == record) {
        shareable = true;
        return copies[k];
      }
    }
    RecordHash h(point);
    hashFields(h, record);
    shareable = !h.nan();
    if (!shareable || copies.size() < direct) return append(copies, record);
    const std::uint32_t hash = h.value();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].vertex >= 0; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && slot.point == point && vertices_[slot.vertex] == record) return slot.vertex;
    }
    const int vertex = append(copies, record);
    slots_[i] = Slot{vertex, point, hash};
    if (2 * ++used_ > slots_.size()) grow();
    return vertex;
  }

private:
  struct Slot {
    int vertex;  // -1: free
    int point;
    std::uint32_t hash;
  };

  int append(MFInt32& copies, const Record& record) {
    const int vertex = static_cast<int>(vertices_.size());
    vertices_.push_back(record);
    copies.push_back(vertex);
    return vertex;
  }

  void grow() {
    std::vector<Slot> old(2 * slots_.size(), Slot{-1, 0, 0});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.vertex < 0) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].vertex >= 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  std::vector<Record>& vertices_;
  std::vector<MFInt32>& x3dToGL_;
  // The GL vertices of a point after its first `direct` ones.
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace Vorlan::GL

#endif
