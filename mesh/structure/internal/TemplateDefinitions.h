#ifndef VORLAN_MESH_STRUCTURE_INTERNAL_TEMPLATEDEFINITIONS_H
#define VORLAN_MESH_STRUCTURE_INTERNAL_TEMPLATEDEFINITIONS_H

// The member definitions of TemplateVertex and TemplateMesh, for the
// translation unit that instantiates the library's instance (Mesh.cpp).

#include <algorithm>
#include <type_traits>
#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/NodeMap.h>
#include <vorlan/mesh/nodes/internal/SlotTable.h>
#include <vorlan/mesh/structure/internal/EdgeEnds.h>
#include <vorlan/mesh/structure/TemplateMesh.h>
#include <vorlan/mesh/structure/TemplateVertex.h>
#include <vorlan/mesh/structure/VertexData.h>

namespace Vorlan::MESH {

namespace templates {

/// Calls f with each per-face data object of the vertex.
template <class Vertex, class F>
void forEachPerFaceData(Vertex* vertex, F&& f) {
  // Decided at compile time for each class of the list, so f is instantiated for per-face classes
  // only and may call clearFaces, eraseFace or copyFace, which other data classes need not have.
  vertex->getData().forEach([&f](auto& data) {
    if constexpr (std::is_base_of_v<PerFaceData, std::decay_t<decltype(data)>>) f(data);
  });
}

}  // namespace templates

// --- TemplateVertex ---------------------------------------------------------

/// One edge record and its two views, allocated together.
template <class MD, class VD, class ED, class FD>
struct TemplateVertex<MD, VD, ED, FD>::EdgeBlock {
  using Record = typename SFEdge::Record;

  // Both views point at the one record and at each other, so an edge seen from either end shares
  // its data and face lists.
  EdgeBlock(SFVertex* start, SFVertex* end)
      : record{start, end, {}, {}, {}}, direct(&record), indirect(&record) {
    static_cast<SFEdge&>(direct).opposite_ = &indirect;
    static_cast<SFEdge&>(indirect).opposite_ = &direct;
  }

  Record record;
  SFTemplateDirectEdge<MD, VD, ED, FD> direct;
  SFTemplateIndirectEdge<MD, VD, ED, FD> indirect;
};

template <class MD, class VD, class ED, class FD>
TemplateVertex<MD, VD, ED, FD>::TemplateVertex() {
  defineTypeName(this, "Vertex", "", "");
}

template <class MD, class VD, class ED, class FD>
TemplateVertex<MD, VD, ED, FD>::TemplateVertex(const TemplateVertex& other)
    : X3DVertexNode(other) {
  byIndex_.reserve(other.byIndex_.size());
  for (const SFVertex* source : other.byIndex_) {
    SFVertex* vertex = createVertex();
    vertex->data_ = source->data_;
    // The faces of the source's meshes are not the copy's.
    templates::forEachPerFaceData(vertex, [](auto& data) { data.clearFaces(); });
  }
  internal::NodeMap<SFEdge*> views;
  views.reserve(2 * other.blocks_.size());
  blocks_.reserve(other.blocks_.size());
  edges_.reserve(other.blocks_.size());
  for (const EdgeBlock* source : other.blocks_) {
    auto* block = new EdgeBlock(byIndex_[source->record.start->getIndex()],
                                byIndex_[source->record.end->getIndex()]);
    block->record.data = source->record.data;
    blocks_.push_back(block);
    edges_.push_back(&block->direct);
    views.set(&source->direct, &block->direct);
    views.set(&source->indirect, &block->indirect);
  }
  // The vertices' edge lists in the source's order.
  for (std::size_t i = 0; i < byIndex_.size(); ++i) {
    const typename SFVertex::EdgeList& sourceEdges = other.byIndex_[i]->edges_;
    byIndex_[i]->edges_.reserve(sourceEdges.size());
    for (SFEdge* view : sourceEdges) appendView(byIndex_[i], *views.find(view));
  }
}

template <class MD, class VD, class ED, class FD>
TemplateVertex<MD, VD, ED, FD>::~TemplateVertex() {
  // The meshes delete their faces while the vertices and edges still stand.
  for (X3DAbstractNode* parent : getParentList()) parent->removeChild(this);
  // The blocks are what was allocated; edges_ and the vertices' lists only point into them.
  for (EdgeBlock* block : blocks_) delete block;
  for (SFVertex* vertex : byIndex_) delete vertex;
}

template <class MD, class VD, class ED, class FD>
X3DAbstractNode* TemplateVertex<MD, VD, ED, FD>::clone() const {
  return new TemplateVertex(*this);
}

template <class MD, class VD, class ED, class FD>
auto TemplateVertex<MD, VD, ED, FD>::createVertex() -> SFVertex* {
  // The index is the position in byIndex_ and grows by one each time, so the new key belongs at
  // the end of vertices_.
  const auto index = static_cast<unsigned>(byIndex_.size());
  auto* vertex = new SFVertex(index);
  byIndex_.push_back(vertex);
  vertices_.emplace_hint(vertices_.end(), index, vertex);
  return vertex;
}

template <class MD, class VD, class ED, class FD>
auto TemplateVertex<MD, VD, ED, FD>::createEdge(SFVertex* start, SFVertex* end) -> SFEdge* {
  if (!start || !end) return nullptr;
  auto* block = new EdgeBlock(start, end);
  blocks_.push_back(block);
  edges_.push_back(&block->direct);
  appendView(start, &block->direct);
  appendView(end, &block->indirect);
  return &block->direct;
}

template <class MD, class VD, class ED, class FD>
void TemplateVertex<MD, VD, ED, FD>::appendView(SFVertex* vertex, SFEdge* view) {
  typename SFVertex::EdgeList& edges = vertex->edges_;
  edges.push_back(view);
  // Views are never taken out of the list, so the first view to an end stays
  // the first: an end already hashed keeps its view.
  if (vertex->ends_) {
    vertex->ends_->insert(view->getToVertex(), view);
  } else if (edges.size() > scannedViews) {
    vertex->ends_.reset(new EdgeEnds);
    for (SFEdge* earlier : edges) vertex->ends_->insert(earlier->getToVertex(), earlier);
  }
}

template <class MD, class VD, class ED, class FD>
auto TemplateVertex<MD, VD, ED, FD>::findEdge(const SFVertex* start, const SFVertex* end)
    -> SFEdge* {
  if (!start || !end) return nullptr;
  if (start->ends_) {
    BaseSFEdge* const* view = start->ends_->find(end);
    return view ? static_cast<SFEdge*>(*view) : nullptr;
  }
  for (SFEdge* view : start->edges_)
    if (view->getToVertex() == end) return view;
  return nullptr;
}

// --- TemplateMesh -----------------------------------------------------------

template <class MD, class VD, class ED, class FD>
auto TemplateMesh<MD, VD, ED, FD>::slots() -> const SlotTable<TemplateMesh>& {
  using Slots = SlotTable<TemplateMesh>;
  // Allocated once and not deleted, so the table still stands for meshes destroyed while the
  // program exits.
  static const Slots& table =
      *new Slots("Mesh", {Slots::template single<VertexSet>(&TemplateMesh::vertex_)});
  return table;
}

template <class MD, class VD, class ED, class FD>
TemplateMesh<MD, VD, ED, FD>::TemplateMesh() {
  defineTypeName(this, "Mesh", "", "");
}

template <class MD, class VD, class ED, class FD>
TemplateMesh<MD, VD, ED, FD>::TemplateMesh(const TemplateMesh& other)
    : X3DMeshNode(other), data_(other.data_) {
  VertexSet* vertexSet = other.getVertexSet();
  if (!vertexSet) return;
  // The copy shares the source's vertex set. It is set before the loop because createFace returns
  // null without one.
  vertex_.set(vertexSet);
  for (const auto& entry : other.faces_) {
    auto* source = entry.second;
    MFInt32 corners;
    corners.reserve(source->edges_.size());
    for (const SFEdge* view : source->edges_) corners.push_back(view->getFromVertex()->getIndex());
    // The views are already in walking order, so direction is true even for a face first made in
    // reverse. The corners come from an existing face and the index is new to this mesh, so the
    // result is not null.
    SFFace* face = createFace(entry.first, corners, true);
    face->data_ = source->data_;
    // The vertices are the same ones, so the new face maps to the old one's position and no array
    // grows.
    for (const SFEdge* view : source->edges_)
      templates::forEachPerFaceData(view->getFromVertex(),
                                    [&](auto& data) { data.copyFace(source, face); });
  }
}

template <class MD, class VD, class ED, class FD>
TemplateMesh<MD, VD, ED, FD>::~TemplateMesh() {
  deleteFaces();
}

template <class MD, class VD, class ED, class FD>
X3DAbstractNode* TemplateMesh<MD, VD, ED, FD>::clone() const {
  return new TemplateMesh(*this);
}

template <class MD, class VD, class ED, class FD>
X3DAbstractNodeList TemplateMesh<MD, VD, ED, FD>::getChildList() {
  return slots().childList(*this);
}

template <class MD, class VD, class ED, class FD>
bool TemplateMesh<MD, VD, ED, FD>::addChild(X3DAbstractNode* const& node) {
  // Without a vertex set there are no faces: nothing to delete.
  return slots().add(*this, node);
}

template <class MD, class VD, class ED, class FD>
bool TemplateMesh<MD, VD, ED, FD>::setChild(X3DAbstractNode* const& node) {
  // Before the slot changes, since moveFaces reads the old vertex set through it. A child of
  // another type leaves the faces alone.
  if (auto* vertexSet = dynamic_cast<VertexSet*>(node)) moveFaces(vertexSet);
  return slots().set(*this, node);
}

template <class MD, class VD, class ED, class FD>
bool TemplateMesh<MD, VD, ED, FD>::removeChild(X3DAbstractNode* const& node) {
  // By address only: this runs while the vertex set's destructor does.
  if (vertex_.holds(node)) deleteFaces();
  return slots().remove(*this, node);
}

template <class MD, class VD, class ED, class FD>
bool TemplateMesh<MD, VD, ED, FD>::replaceChild(X3DAbstractNode* const& old,
                                                X3DAbstractNode* const& node) {
  if (vertex_.holds(old))
    if (auto* vertexSet = dynamic_cast<VertexSet*>(node)) moveFaces(vertexSet);
  return slots().replace(*this, old, node);
}

template <class MD, class VD, class ED, class FD>
auto TemplateMesh<MD, VD, ED, FD>::getVertices() const -> const VertexMap& {
  if (const VertexSet* vertexSet = getVertexSet()) return vertexSet->getVertices();
  cx3d << "MESH::Vertex::getVertices : cannot return vertices because Vertex is NULL!"
       << std::endl;
  static const VertexMap none;
  return none;
}

// Takes the number of faces as the index, which is free while faces are numbered from 0 without
// gaps; when it is taken, the result is null.
template <class MD, class VD, class ED, class FD>
auto TemplateMesh<MD, VD, ED, FD>::createFace(const MFInt32& vertices, bool direction)
    -> SFFace* {
  return createFace(static_cast<unsigned>(faces_.size()), vertices, direction);
}

template <class MD, class VD, class ED, class FD>
auto TemplateMesh<MD, VD, ED, FD>::createFace(unsigned index, const MFInt32& vertices,
                                              bool direction) -> SFFace* {
  VertexSet* vertexSet = getVertexSet();
  if (!vertexSet) {
    cx3d << "MESH::Mesh::createFace : cannot create face because Vertex is NULL!" << std::endl;
    return nullptr;
  }
  // The checks come before the face is entered, so a refused call leaves the mesh unchanged.
  if (vertices.empty()) return nullptr;
  const std::size_t count = vertexSet->getVertexCount();
  for (int vertex : vertices)
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= count) return nullptr;
  auto [entry, inserted] = faces_.try_emplace(index, nullptr);
  if (!inserted) return nullptr;
  auto* face = new SFFace(index);
  entry->second = face;

  const std::size_t m = vertices.size();
  // Gives corner k in walking order. With vertices 4, 7, 9 and direction false this is 9, 7, 4,
  // and the loop links the edges 9 to 7, 7 to 4 and, closing the face, 4 to 9.
  auto corner = [&](std::size_t k) {
    return vertexSet->getVertexOfIndex(
        static_cast<unsigned>(direction ? vertices[k] : vertices[m - 1 - k]));
  };
  face->edges_.reserve(m);
  SFVertex* first = corner(0);
  SFVertex* from = first;
  for (std::size_t k = 0; k < m; ++k) {
    SFVertex* to = k + 1 < m ? corner(k + 1) : first;
    SFEdge* view = VertexSet::findEdge(from, to);
    link(face, view ? view : vertexSet->createEdge(from, to));
    from = to;
  }
  return face;
}

// Enters the face on the view and on the vertex it starts from, then the view on the face. Called
// in walking order, it makes edge k start at corner k. A vertex the face passes twice lists it
// twice.
template <class MD, class VD, class ED, class FD>
void TemplateMesh<MD, VD, ED, FD>::link(SFFace* face, SFEdge* view) {
  view->addLeftFace(face);
  view->getFromVertex()->faces_.push_back(face);
  face->edges_.push_back(view);
}

// Rebuilds the faces as new objects on another vertex set, matching vertices by index, so pointers
// to the old faces are dead afterwards. Sets of different size cannot be matched, and the faces
// are deleted instead.
template <class MD, class VD, class ED, class FD>
void TemplateMesh<MD, VD, ED, FD>::moveFaces(VertexSet* to) {
  VertexSet* from = getVertexSet();
  if (faces_.empty() || to == from) return;
  if (!from || !to || to->getVertexCount() != from->getVertexCount()) {
    deleteFaces();
    return;
  }
  FaceMap faces;
  faces.swap(faces_);
  for (const auto& entry : faces) {
    const SFFace* source = entry.second;
    auto* face = new SFFace(entry.first);
    faces_.emplace_hint(faces_.end(), entry.first, face);
    face->data_ = source->data_;
    face->edges_.reserve(source->edges_.size());
    for (const SFEdge* view : source->edges_) {
      // As createFace finds or makes the view, so on a copy the same edges.
      const SFVertex* sourceStart = view->getFromVertex();
      SFVertex* start = to->getVertexOfIndex(sourceStart->getIndex());
      SFVertex* end = to->getVertexOfIndex(view->getToVertex()->getIndex());
      SFEdge* counterpart = VertexSet::findEdge(start, end);
      link(face, counterpart ? counterpart : to->createEdge(start, end));
      templates::forEachPerFaceData(start, [&](auto& data) {
        using Values = std::decay_t<decltype(data)>;
        // The result is not used: when the array is full, the face stays but has no value of this
        // kind.
        data.copyFace(sourceStart->getData().template get<Values>(), source, face);
      });
    }
  }
  // Last, since the loop reads the old faces. The slot still holds the old vertex set, so the new
  // faces are not touched.
  releaseFaces(faces);
}

template <class MD, class VD, class ED, class FD>
void TemplateMesh<MD, VD, ED, FD>::deleteFaces() {
  FaceMap faces;
  faces.swap(faces_);
  releaseFaces(faces);
}

template <class MD, class VD, class ED, class FD>
void TemplateMesh<MD, VD, ED, FD>::releaseFaces(FaceMap& faces) {
  if (faces.empty()) return;
  VertexSet* vertexSet = getVertexSet();
  if (vertexSet && vertexSet->getParentCount() == 1) {
    // No other mesh uses the vertex set: every face on it is one of these.
    for (SFEdge* view : vertexSet->getEdges()) {
      // Both lists sit on the record that the two views share, so one view per edge is enough. The
      // edges themselves stay in the vertex set.
      view->record_->forward.clear();
      view->record_->backward.clear();
    }
    for (unsigned i = 0; i < vertexSet->getVertexCount(); ++i) {
      SFVertex* vertex = vertexSet->getVertexOfIndex(i);
      vertex->faces_.clear();
      templates::forEachPerFaceData(vertex, [](auto& data) { data.clearFaces(); });
    }
    for (const auto& entry : faces) delete entry.second;
    return;
  }
  // All faces go at once: each list of a view or vertex is filtered once.
  NodeSet doomed;
  // Holds records and vertices together, so one that several faces share is collected once. Two
  // triangles with a common edge give 5 records and 4 corners, not 6 of each.
  NodeSet seen;
  std::vector<typename SFEdge::Record*> records;
  std::vector<SFVertex*> corners;
  for (const auto& entry : faces) {
    SFFace* face = entry.second;
    doomed.insert(face);
    for (SFEdge* view : face->edges_) {
      if (seen.insert(view->record_)) records.push_back(view->record_);
      SFVertex* vertex = view->getFromVertex();
      if (seen.insert(vertex)) corners.push_back(vertex);
      templates::forEachPerFaceData(vertex, [face](auto& data) { data.eraseFace(face); });
    }
  }
  auto isDoomed = [&doomed](const SFFace* face) { return doomed.contains(face); };
  auto filter = [&isDoomed](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), isDoomed), list.end());
  };
  for (auto* record : records) {
    filter(record->forward);
    filter(record->backward);
  }
  for (SFVertex* vertex : corners) filter(vertex->faces_);
  for (const auto& entry : faces) delete entry.second;
}

}  // namespace Vorlan::MESH

#endif
