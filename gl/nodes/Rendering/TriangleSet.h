#ifndef VORLAN_GL_NODES_RENDERING_TRIANGLESET_H
#define VORLAN_GL_NODES_RENDERING_TRIANGLESET_H

#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>
#include <vorlan/gl/nodes/Rendering/X3DComposedGeometryNode.h>

namespace Vorlan::X3D {
class TriangleFanSet;
class TriangleStripSet;
}  // namespace Vorlan::X3D

namespace Vorlan::GL {

// The GL forms of the X3D triangle sets: the points taken in order become
// interleaved vertex records drawn with glDrawArrays, in the one of the four
// formats that the `color` and `texCoord` flags name. Normals are computed
// from the geometry where the X3D node gives none: per vertex (the unit sum of
// the normals of the triangles around it) with normalPerVertex, per triangle
// without. Colours are per vertex or per triangle as colorPerVertex says;
// texture coordinates are always per vertex.
//
// Nothing read from the X3D node is trusted: a triangle, fan or strip that
// would read outside a list is left out (a fan or strip keeps its own, empty,
// array), and the lists are consumed after it as if it had been built. `draw`
// saves and restores the OpenGL state it changes and never switches 2-D
// texturing on or off. `update` rebuilds everything and writes no messages.

/// Consecutive triples of points, one triangle each, in one array; points
/// after the last complete triple are not drawn.
class TriangleSet : public X3DComposedGeometryNode {
public:
  TriangleSet();
  ~TriangleSet() override;
  TriangleSet& operator=(const TriangleSet& other);

  X3DAbstractNode* clone() const override;
  void update() override;
  void draw() const override;

  std::vector<N3F_V3F>& N3F_V3F_vertexArray() { return n3fV3f_; }
  std::vector<C4F_N3F_V3F>& C4F_N3F_V3F_vertexArray() { return c4fN3fV3f_; }
  std::vector<T2F_N3F_V3F>& T2F_N3F_V3F_vertexArray() { return t2fN3fV3f_; }
  std::vector<T2F_C4F_N3F_V3F>& T2F_C4F_N3F_V3F_vertexArray() { return t2fC4fN3fV3f_; }
  void setN3F_V3F_vertexArray(const std::vector<N3F_V3F>& array) { n3fV3f_ = array; }
  void setC4F_N3F_V3F_vertexArray(const std::vector<C4F_N3F_V3F>& array) { c4fN3fV3f_ = array; }
  void setT2F_N3F_V3F_vertexArray(const std::vector<T2F_N3F_V3F>& array) { t2fN3fV3f_ = array; }
  void setT2F_C4F_N3F_V3F_vertexArray(const std::vector<T2F_C4F_N3F_V3F>& array) { t2fC4fN3fV3f_ = array; }

protected:
  TriangleSet(const TriangleSet& other);

private:
  // The computed normals of the points: one per point with normalPerVertex,
  // else one per triangle.
  void computeArrays(const MFVec3f& points, MFVec3f& normals);
  void computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals);

  std::vector<N3F_V3F> n3fV3f_;
  std::vector<C4F_N3F_V3F> c4fN3fV3f_;
  std::vector<T2F_N3F_V3F> t2fN3fV3f_;
  std::vector<T2F_C4F_N3F_V3F> t2fC4fN3fV3f_;
};

/// What the fan and strip sets share: groups of points (fans or strips, as
/// the counts of the X3D node of type Source give them), one array per group:
/// one record per point, drawn natively, when normals and colours are per
/// vertex; else three records per triangle (`verticesDuplicated`), drawn as
/// triangles. Registers no type of its own: each class below registers its
/// name, with X3DComposedGeometryNode as parent type.
template <class Source>
class TriangleGroupSet : public X3DComposedGeometryNode {
public:
  ~TriangleGroupSet() override;
  TriangleGroupSet& operator=(const TriangleGroupSet& other) = default;

  void update() override;
  void draw() const override;

  std::vector<std::vector<N3F_V3F>>& N3F_V3F_vertexArrayArray() { return n3fV3f_; }
  std::vector<std::vector<C4F_N3F_V3F>>& C4F_N3F_V3F_vertexArrayArray() { return c4fN3fV3f_; }
  std::vector<std::vector<T2F_N3F_V3F>>& T2F_N3F_V3F_vertexArrayArray() { return t2fN3fV3f_; }
  std::vector<std::vector<T2F_C4F_N3F_V3F>>& T2F_C4F_N3F_V3F_vertexArrayArray() { return t2fC4fN3fV3f_; }
  void setN3F_V3F_vertexArrayArray(const std::vector<std::vector<N3F_V3F>>& arrays) { n3fV3f_ = arrays; }
  void setC4F_N3F_V3F_vertexArrayArray(const std::vector<std::vector<C4F_N3F_V3F>>& arrays) { c4fN3fV3f_ = arrays; }
  void setT2F_N3F_V3F_vertexArrayArray(const std::vector<std::vector<T2F_N3F_V3F>>& arrays) { t2fN3fV3f_ = arrays; }
  void setT2F_C4F_N3F_V3F_vertexArrayArray(const std::vector<std::vector<T2F_C4F_N3F_V3F>>& arrays) {
    t2fC4fN3fV3f_ = arrays;
  }

protected:
  TriangleGroupSet();
  TriangleGroupSet(const TriangleGroupSet& other);

private:
  void computeArrays(const MFVec3f& points, MFVec3f& normals);
  void computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals);
  void computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals);

  std::vector<std::vector<N3F_V3F>> n3fV3f_;
  std::vector<std::vector<C4F_N3F_V3F>> c4fN3fV3f_;
  std::vector<std::vector<T2F_N3F_V3F>> t2fN3fV3f_;
  std::vector<std::vector<T2F_C4F_N3F_V3F>> t2fC4fN3fV3f_;
};

// Built once, in the library.
extern template class TriangleGroupSet<X3D::TriangleFanSet>;
extern template class TriangleGroupSet<X3D::TriangleStripSet>;

/// Fans of fanCount points each; a fan's triangles turn around its first point.
class TriangleFanSet : public TriangleGroupSet<X3D::TriangleFanSet> {
public:
  TriangleFanSet();
  ~TriangleFanSet() override;
  TriangleFanSet& operator=(const TriangleFanSet& other);

  X3DAbstractNode* clone() const override;

protected:
  TriangleFanSet(const TriangleFanSet& other);
};

/// Strips of stripCount points each; every triangle keeps the strip's winding.
class TriangleStripSet : public TriangleGroupSet<X3D::TriangleStripSet> {
public:
  TriangleStripSet();
  ~TriangleStripSet() override;
  TriangleStripSet& operator=(const TriangleStripSet& other);

  X3DAbstractNode* clone() const override;

protected:
  TriangleStripSet(const TriangleStripSet& other);
};

}  // namespace Vorlan::GL

#endif
