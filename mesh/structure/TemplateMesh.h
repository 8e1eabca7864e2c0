#ifndef VORLAN_MESH_STRUCTURE_TEMPLATEMESH_H
#define VORLAN_MESH_STRUCTURE_TEMPLATEMESH_H

#include <map>

#include <vorlan/core/MFTypes.h>
#include <vorlan/mesh/nodes/X3DMeshNode.h>
#include <vorlan/mesh/structure/TemplateVertex.h>

namespace Vorlan::MESH {

/// A mesh: faces over the vertices and edges of its one child, a vertex set,
/// and the mesh data. It owns its faces. Child slot: the vertex set
/// (TemplateVertex of the same lists); addChild fills it only when empty,
/// setChild replaces it; refusals report as "MESH::Mesh::...".
///
/// A mesh whose vertex set is replaced (setChild, replaceChild) by one with
/// as many vertices, such as a copy of it, moves its faces there: each face is
/// made anew over the vertices of the same indices, as createFace links it (so
/// on a copy over the same edges), with the same index, face data and
/// per-face vertex data. A mesh that loses its vertex set otherwise (replaced
/// by one of another size, removed, or the vertex set destroyed) first deletes
/// its faces. A destroyed face leaves the face lists of its edge views and
/// vertices and the per-face maps of its vertices. `clone` gives a mesh over
/// the same vertex set with faces of its own: the same indices, corners, face
/// data and per-face vertex data. (The Cloner puts the copy of the vertex set
/// in the copy's slot, so a mesh it copies comes out with its faces over a
/// vertex set of its own.)
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class TemplateMesh : public X3DMeshNode {
public:
  using VertexSet = TemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  using SFVertex = SFTemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  using SFEdge = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;
  using SFFace = SFTemplateFace<MeshData, VertexData, EdgeData, FaceData>;
  using VertexMap = typename VertexSet::VertexMap;
  using FaceMap = std::map<unsigned, SFFace*>;
  using Data = clist<MeshData>;

  TemplateMesh();
  ~TemplateMesh() override;

  X3DAbstractNode* clone() const override;
  /// The vertex set, when there is one.
  X3DAbstractNodeList getChildList() override;
  bool addChild(X3DAbstractNode* const& node) override;
  bool setChild(X3DAbstractNode* const& node) override;
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;

  VertexSet* getVertexSet() const { return static_cast<VertexSet*>(vertex_.get()); }
  /// The vertices of the vertex set; without one, a line on the log and an
  /// empty map.
  const VertexMap& getVertices() const;

  /// A new face of index `index` over the vertices of the given indices, taken
  /// in list order when `direction` is true and in reverse order otherwise. Each
  /// pair of consecutive corners, and the last with the first, is linked through
  /// the view between them (a new edge record when there is none), of which the
  /// face becomes a left face. Null, creating nothing, without a vertex set (with
  /// a line on the log), for an empty list, an index that is not a vertex, or a
  /// face index in use.
  SFFace* createFace(unsigned index, const MFInt32& vertices, bool direction);
  /// The same with the number of faces held as the index.
  SFFace* createFace(const MFInt32& vertices, bool direction);

  const FaceMap& getFaces() const { return faces_; }
  Data& getMeshData() { return data_; }
  const Data& getMeshData() const { return data_; }

protected:
  TemplateMesh(const TemplateMesh& other);

private:
  static const SlotTable<TemplateMesh>& slots();
  /// Makes the face a left face of the view and links it to the view's start.
  static void link(SFFace* face, SFEdge* view);
  /// Before the vertex set is replaced by `to`: the faces move there, or are
  /// deleted when `to` has another number of vertices.
  void moveFaces(VertexSet* to);
  void deleteFaces();
  /// Deletes faces over the vertex set held, unlinking them first.
  void releaseFaces(FaceMap& faces);

  FaceMap faces_;
  Data data_;
};

}  // namespace Vorlan::MESH

#endif
