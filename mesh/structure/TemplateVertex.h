#ifndef VORLAN_MESH_STRUCTURE_TEMPLATEVERTEX_H
#define VORLAN_MESH_STRUCTURE_TEMPLATEVERTEX_H

#include <cstddef>
#include <map>
#include <vector>

#include <vorlan/mesh/nodes/X3DVertexNode.h>
#include <vorlan/mesh/structure/Elements.h>

namespace Vorlan::MESH {

/// A vertex set: the vertices, numbered 0, 1, 2, ... in order of creation, and
/// the edge records between them, each with its two views. It owns all of them,
/// and the edges stay until it is destroyed (a view that loses its last face
/// stays in place, so that faces made later on the same two vertices meet on
/// the same record). Several meshes may be built on one vertex set; it has no
/// children of its own.
///
/// Destroying a vertex set first takes it from its meshes, which delete their
/// faces while the vertices and edges still stand. `clone` gives a vertex set
/// of its own: the same vertices (with their data, but no faces in their
/// per-face maps) and edges, in the same order, held by no mesh.
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class TemplateVertex : public X3DVertexNode {
public:
  using SFVertex = SFTemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  using SFEdge = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;
  using SFFace = SFTemplateFace<MeshData, VertexData, EdgeData, FaceData>;
  using VertexMap = std::map<unsigned, SFVertex*>;
  /// The direct view of every edge record, in order of creation.
  using EdgeSet = std::vector<SFEdge*>;

  TemplateVertex();
  ~TemplateVertex() override;

  X3DAbstractNode* clone() const override;

  /// A new vertex with default data, whose index is the number of vertices
  /// held so far.
  SFVertex* createVertex();
  /// A new edge record from `start` to `end` (two vertices of this set) with
  /// empty face lists; links its two views to each other and to the vertices'
  /// edge lists, and returns the direct view. Null when either is null.
  SFEdge* createEdge(SFVertex* start, SFVertex* end);
  /// The first view in the start vertex's edge list that ends at `end`, or
  /// null (also when either is null). Constant time: a vertex with more than a
  /// few views looks the end up in a hash of its views.
  static SFEdge* findEdge(const SFVertex* start, const SFVertex* end);

  const VertexMap& getVertices() const { return vertices_; }
  const EdgeSet& getEdges() const { return edges_; }
  std::size_t getVertexCount() const { return byIndex_.size(); }
  /// The vertex of that index, or null.
  SFVertex* getVertexOfIndex(unsigned index) const {
    return index < byIndex_.size() ? byIndex_[index] : nullptr;
  }

protected:
  TemplateVertex(const TemplateVertex& other);

private:
  struct EdgeBlock;

  /// Views a vertex scans for findEdge; beyond them, it hashes its views.
  static constexpr std::size_t scannedViews = 16;
  /// Appends the view to the edge list of its start vertex.
  static void appendView(SFVertex* vertex, SFEdge* view);

  VertexMap vertices_;
  std::vector<SFVertex*> byIndex_;
  EdgeSet edges_;
  std::vector<EdgeBlock*> blocks_;
};

}  // namespace Vorlan::MESH

#endif
