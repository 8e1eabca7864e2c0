#ifndef VORLAN_GL_DRAWARRAYS_H
#define VORLAN_GL_DRAWARRAYS_H

// The shared unit shapes that the GL primitive nodes scale and draw: a box of
// edge 1, and a cone, a cylinder and a sphere of radius 1 (cone and cylinder of
// height 1 about the y axis), as GL_N3F_V3F records and 32-bit unsigned indices.
// Every triangle is wound clockwise when seen from outside the shape, so the
// nodes draw them with glFrontFace(GL_CW).
//
// The arrays are generated once and shared: the box by every holder, the others
// per section count. getInstance / getInstanceOfSection hand out a reference
// that the holder gives back once with removeInstance; the last one given back
// deletes the instance.

#include <list>
#include <utility>
#include <vector>

#include <vorlan/gl/VertexRecords.h>

namespace Vorlan::GL {

/// The fewest and the most sections a shared shape is generated with; other
/// requests are clamped. The most keeps every count in the int of glDrawElements.
constexpr unsigned int minDrawArraySections = 3;
constexpr unsigned int maxDrawArraySections = 16384;

/// The shared instances of one draw-array class, one entry per section count in
/// the order they were first asked for: (section count, {holders, instance}).
/// The list owns the instances it lists; those still listed when it goes (at
/// unload) go with it.
template <class Array>
class SharedArrayList : public std::list<std::pair<unsigned int, typename Array::data>> {
public:
  SharedArrayList() = default;
  SharedArrayList(const SharedArrayList&) = delete;
  SharedArrayList& operator=(const SharedArrayList&) = delete;
  ~SharedArrayList();

  /// One more reference to the instance for `sections` (clamped), made and
  /// appended if there is none yet.
  Array* acquire(unsigned int sections);
  /// Gives back one reference to `instance`; the last deletes it and its entry.
  /// An instance that is not listed (a copy) changes nothing.
  void release(const Array* instance);
  /// The number of holders of the instance for `sections` (clamped); 0 if none.
  int countOf(unsigned int sections) const;
};

/// The unit box: six faces of four records (normal, vertex), two triangles each.
class BoxDrawArray {
public:
  /// The shared instance, made if nobody holds it; one more holder.
  static BoxDrawArray* getInstance();
  /// One holder fewer; the last deletes the instance. Nothing when none is held.
  static void removeInstance();
  /// The number of holders of the shared instance.
  static int getReferenceCount() { return _count; }

  BoxDrawArray(const BoxDrawArray& other) = default;
  BoxDrawArray& operator=(const BoxDrawArray& other) = default;
  ~BoxDrawArray();

  /// The number of indices (36), drawn as GL_TRIANGLES.
  unsigned int getBoxSize() const { return static_cast<unsigned int>(indices_.size()); }
  const void* getBoxVertexArrayAddress() const { return vertices_.data(); }
  const unsigned int* getBoxIndexArrayAddress() const { return indices_.data(); }
  const std::vector<N3F_V3F>& getBoxVertices() const { return vertices_; }
  const std::vector<unsigned int>& getBoxIndices() const { return indices_; }

private:
  BoxDrawArray();

  std::vector<N3F_V3F> vertices_;
  std::vector<unsigned int> indices_;

  static BoxDrawArray* _ref;
  static int _count;
};

/// The unit cone with n sections: base radius 1 at y = -0.5, apex at y = 0.5.
/// Side and bottom are each a fan around their first record, closed back to the
/// second. The side normals are (cos, 1, sin), of length sqrt 2.
class ConeDrawArray {
public:
  struct data {
    int count;
    ConeDrawArray* instance;
  };
  using RefList = SharedArrayList<ConeDrawArray>;

  /// The shared instance for `sections` (clamped to 3..16384); one more holder.
  static ConeDrawArray* getInstanceOfSection(const unsigned int& sections);
  /// The shared instances and their holders.
  static const RefList& getRefList() { return _refList; }
  /// Gives back one reference to this instance; the last deletes it.
  void removeInstance();

  ConeDrawArray(const ConeDrawArray& other) = default;
  ConeDrawArray& operator=(const ConeDrawArray& other) = default;
  ~ConeDrawArray();

  const unsigned int& getSectionCount() const { return sections_; }
  /// Index counts (n + 2 each), drawn as GL_TRIANGLE_FAN.
  unsigned int getConeSideSize() const { return static_cast<unsigned int>(sideIndices_.size()); }
  unsigned int getConeBottomSize() const { return static_cast<unsigned int>(bottomIndices_.size()); }
  const void* getConeSideVertexArrayAddress() const { return sideVertices_.data(); }
  const void* getConeBottomVertexArrayAddress() const { return bottomVertices_.data(); }
  const unsigned int* getConeSideIndexArrayAddress() const { return sideIndices_.data(); }
  const unsigned int* getConeBottomIndexArrayAddress() const { return bottomIndices_.data(); }
  const std::vector<N3F_V3F>& getConeSideVertices() const { return sideVertices_; }
  const std::vector<N3F_V3F>& getConeBottomVertices() const { return bottomVertices_; }
  const std::vector<unsigned int>& getConeSideIndices() const { return sideIndices_; }
  const std::vector<unsigned int>& getConeBottomIndices() const { return bottomIndices_; }

private:
  friend class SharedArrayList<ConeDrawArray>;
  explicit ConeDrawArray(const unsigned int& sections);

  unsigned int sections_;
  std::vector<N3F_V3F> sideVertices_;
  std::vector<N3F_V3F> bottomVertices_;
  std::vector<unsigned int> sideIndices_;
  std::vector<unsigned int> bottomIndices_;

  static RefList _refList;
};

/// The unit cylinder with n sections: radius 1, y from -0.5 to 0.5. Bottom and
/// top are fans; the side is a strip of 2n records closed back to its first pair.
class CylinderDrawArray {
public:
  struct data {
    int count;
    CylinderDrawArray* instance;
  };
  using RefList = SharedArrayList<CylinderDrawArray>;

  /// The shared instance for `sections` (clamped to 3..16384); one more holder.
  static CylinderDrawArray* getInstanceOfSection(const unsigned int& sections);
  static const RefList& getRefList() { return _refList; }
  /// Gives back one reference to this instance; the last deletes it.
  void removeInstance();

  CylinderDrawArray(const CylinderDrawArray& other) = default;
  CylinderDrawArray& operator=(const CylinderDrawArray& other) = default;
  ~CylinderDrawArray();

  const unsigned int& getSectionCount() const { return sections_; }
  /// Index counts: fans of n + 2 (GL_TRIANGLE_FAN), a strip of 2n + 2
  /// (GL_TRIANGLE_STRIP).
  unsigned int getCylinderBottomSize() const { return static_cast<unsigned int>(bottomIndices_.size()); }
  unsigned int getCylinderSideSize() const { return static_cast<unsigned int>(sideIndices_.size()); }
  unsigned int getCylinderTopSize() const { return static_cast<unsigned int>(topIndices_.size()); }
  const void* getCylinderBottomVertexArrayAddress() const { return bottomVertices_.data(); }
  const void* getCylinderSideVertexArrayAddress() const { return sideVertices_.data(); }
  const void* getCylinderTopVertexArrayAddress() const { return topVertices_.data(); }
  const unsigned int* getCylinderBottomIndexArrayAddress() const { return bottomIndices_.data(); }
  const unsigned int* getCylinderSideIndexArrayAddress() const { return sideIndices_.data(); }
  const unsigned int* getCylinderTopIndexArrayAddress() const { return topIndices_.data(); }
  const std::vector<N3F_V3F>& getCylinderBottomVertices() const { return bottomVertices_; }
  const std::vector<N3F_V3F>& getCylinderSideVertices() const { return sideVertices_; }
  const std::vector<N3F_V3F>& getCylinderTopVertices() const { return topVertices_; }
  const std::vector<unsigned int>& getCylinderBottomIndices() const { return bottomIndices_; }
  const std::vector<unsigned int>& getCylinderSideIndices() const { return sideIndices_; }
  const std::vector<unsigned int>& getCylinderTopIndices() const { return topIndices_; }

private:
  friend class SharedArrayList<CylinderDrawArray>;
  explicit CylinderDrawArray(const unsigned int& sections);

  unsigned int sections_;
  std::vector<N3F_V3F> bottomVertices_;
  std::vector<N3F_V3F> sideVertices_;
  std::vector<N3F_V3F> topVertices_;
  std::vector<unsigned int> bottomIndices_;
  std::vector<unsigned int> sideIndices_;
  std::vector<unsigned int> topIndices_;

  static RefList _refList;
};

/// The unit sphere with N sections: the poles and N - 1 rings of N records,
/// each normal equal to its vertex; 2N(N - 1) triangles.
class SphereDrawArray {
public:
  struct data {
    int count;
    SphereDrawArray* instance;
  };
  using RefList = SharedArrayList<SphereDrawArray>;

  /// The shared instance for `sections` (clamped to 3..16384); one more holder.
  static SphereDrawArray* getInstanceOfSection(const unsigned int& sections);
  static const RefList& getRefList() { return _refList; }
  /// Gives back one reference to this instance; the last deletes it.
  void removeInstance();

  SphereDrawArray(const SphereDrawArray& other) = default;
  SphereDrawArray& operator=(const SphereDrawArray& other) = default;
  ~SphereDrawArray();

  const unsigned int& getSectionCount() const { return sections_; }
  /// The number of indices, 6N(N - 1), drawn as GL_TRIANGLES.
  unsigned int getSphereSize() const { return static_cast<unsigned int>(indices_.size()); }
  const void* getSphereVertexArrayAddress() const { return vertices_.data(); }
  const unsigned int* getSphereIndexArrayAddress() const { return indices_.data(); }
  const std::vector<N3F_V3F>& getSphereVertices() const { return vertices_; }
  const std::vector<unsigned int>& getSphereIndices() const { return indices_; }

private:
  friend class SharedArrayList<SphereDrawArray>;
  explicit SphereDrawArray(const unsigned int& sections);

  unsigned int sections_;
  std::vector<N3F_V3F> vertices_;
  std::vector<unsigned int> indices_;

  static RefList _refList;
};

extern template class SharedArrayList<ConeDrawArray>;
extern template class SharedArrayList<CylinderDrawArray>;
extern template class SharedArrayList<SphereDrawArray>;

}  // namespace Vorlan::GL

#endif
