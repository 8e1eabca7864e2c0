#ifndef VORLAN_GL_NODES_GEOMETRY3D_INDEXEDFACESET_H
#define VORLAN_GL_NODES_GEOMETRY3D_INDEXEDFACESET_H

#include <utility>
#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>
#include <vorlan/gl/nodes/Rendering/X3DComposedGeometryNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D IndexedFaceSet: one interleaved vertex array (the one
/// of the four that `vertexFormat` names) and three GL vertex indices per
/// triangle, drawn with one glDrawElements.
///
/// `update` splits every face into triangles (the fan around its first corner;
/// a concave face of a non-convex set is ear-clipped on its plane, in time
/// near-linear in its corners on ordinary outlines; a face of m corners whose
/// ears would take more than 2^25 + 512 m steps to clip, at worst about 0.4 s
/// plus 6 microseconds per corner, keeps the fan, with one line on the log),
/// and shares a GL vertex between the corners of one X3D point only where
/// their records are equal in every field. Without normals it computes them:
/// smooth (one unit normal per X3D point) when normalPerVertex is TRUE, flat
/// (one unit normal per face) when it is FALSE. No index read from the X3D
/// node is trusted: a face with an index outside its list is left out, and the
/// cursors of the other index lists move on as for a good face.
///
/// `draw` saves and restores the OpenGL state it changes. It never switches
/// 2-D texturing on or off: texture coordinates take effect where the renderer
/// enables it, for a set whose vertex format carries them in a shape that holds
/// a loaded texture.
class IndexedFaceSet : public X3DComposedGeometryNode {
public:
  IndexedFaceSet();
  ~IndexedFaceSet() override;
  /// Copies the flags and every array, the point-to-GL-vertex map included.
  IndexedFaceSet& operator=(const IndexedFaceSet& other);

  X3DAbstractNode* clone() const override;
  /// Rebuilds every array from the X3D IndexedFaceSet. Writes no messages but
  /// one per face too hard to ear-clip: "IndexedFaceSet::update: ear-clipping
  /// a face of <m> corners would take more than <steps> steps; the face is
  /// split as a fan!"
  void update() override;
  void draw() const override;
  /// True when `vertexFormat`, by which `draw` chooses its array, is one of the
  /// two formats with texture coordinates.
  bool hasTextureCoordinates() const override;
  /// Adds computed normals into the filled array (meant for zero normals): the
  /// corner-angle-weighted sums of the triangle normals, then, with
  /// normalPerVertex, one unit normal per X3D point for all its GL vertices,
  /// without it one unit normal per GL vertex. Indices outside the arrays are
  /// passed over.
  virtual void computeNormals();

  std::vector<N3F_V3F>& N3F_V3F_vertexArray() { return n3fV3f_; }
  std::vector<C4F_N3F_V3F>& C4F_N3F_V3F_vertexArray() { return c4fN3fV3f_; }
  std::vector<T2F_N3F_V3F>& T2F_N3F_V3F_vertexArray() { return t2fN3fV3f_; }
  std::vector<T2F_C4F_N3F_V3F>& T2F_C4F_N3F_V3F_vertexArray() { return t2fC4fN3fV3f_; }
  MFInt32& indexArray() { return indexArray_; }
  /// For each X3D point, the GL vertices made from it, in the order made.
  const std::vector<MFInt32>& getX3DToGLIndex() const { return x3dToGLIndex_; }

  void setN3F_V3F_vertexArray(const std::vector<N3F_V3F>& array) { n3fV3f_ = array; }
  void setC4F_N3F_V3F_vertexArray(const std::vector<C4F_N3F_V3F>& array) { c4fN3fV3f_ = array; }
  void setT2F_N3F_V3F_vertexArray(const std::vector<T2F_N3F_V3F>& array) { t2fN3fV3f_ = array; }
  void setT2F_C4F_N3F_V3F_vertexArray(const std::vector<T2F_C4F_N3F_V3F>& array) { t2fC4fN3fV3f_ = array; }
  void setIndexArray(const MFInt32& array) { indexArray_ = array; }

  /// One corner of the face being built: its X3D point and its record.
  template <class Record>
  using Face = std::vector<std::pair<int, Record>>;

protected:
  /// Copies the flags, the four vertex arrays and the index array; the
  /// point-to-GL-vertex map starts empty (the next update rebuilds it).
  IndexedFaceSet(const IndexedFaceSet& other);

private:
  void emptyArrays();

  // One builder per record and colour source, from (points, normals, coordIndex).
  void computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);
  void computeColorRGBANoTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);
  void computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);
  void computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);
  void computeColorRGBATexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);
  void computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex);

  // The triangles of one face into `triangles_`, as corner numbers of the face.
  void tesselateNoColorNoTexCoord(const Face<N3F_V3F>& face, bool convex);
  void tesselateColorNoTexCoord(const Face<C4F_N3F_V3F>& face, bool convex);
  void tesselateNoColorTexCoord(const Face<T2F_N3F_V3F>& face, bool convex);
  void tesselateColorTexCoord(const Face<T2F_C4F_N3F_V3F>& face, bool convex);

  // Computed normals of each record type.
  void computeNoColorNoTexCoordNormals();
  void computeColorNoTexCoordNormals();
  void computeNoColorTexCoordNormals();
  void computeColorTexCoordNormals();

  std::vector<N3F_V3F> n3fV3f_;
  std::vector<C4F_N3F_V3F> c4fN3fV3f_;
  std::vector<T2F_N3F_V3F> t2fN3fV3f_;
  std::vector<T2F_C4F_N3F_V3F> t2fC4fN3fV3f_;
  MFInt32 indexArray_;
  std::vector<MFInt32> x3dToGLIndex_;
  // Scratch of update: the triangles of the face being built, three corner
  // numbers each.
  std::vector<int> triangles_;
};

}  // namespace Vorlan::GL

#endif
