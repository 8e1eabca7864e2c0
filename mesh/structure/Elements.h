#ifndef VORLAN_MESH_STRUCTURE_ELEMENTS_H
#define VORLAN_MESH_STRUCTURE_ELEMENTS_H

// The elements of a mesh, as class templates over the four lists of data
// classes (mesh, vertex, edge and face data; see TypeList.h). Vertices and edge
// views belong to a vertex set (TemplateVertex), faces to a mesh (TemplateMesh);
// both link them, and neither elements nor their lists are copied.
//
// Each undirected edge is one record seen through two views, one from each
// end: the direct view runs from the record's start to its end, the indirect
// view back. A face is the closed chain of views along its boundary, and is a
// left face of each of them; seen from the opposite view it is a right face.

#include <algorithm>
#include <memory>
#include <vector>

#include <vorlan/mesh/structure/BaseElements.h>
#include <vorlan/mesh/structure/TypeList.h>

namespace Vorlan::MESH {

template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateEdge;
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateFace;
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class TemplateVertex;
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class TemplateMesh;

/// The first edge view from a vertex to each other vertex, hashed by the end
/// (its definition is the library's own); the release of one.
class EdgeEnds;
struct EdgeEndsRelease {
  void operator()(EdgeEnds* ends) const;
};

/// A vertex: the edge views that start at it (in order of creation), the faces
/// that have it as the start of one of their views (in order of linking; a face
/// passing twice is listed twice) and its data. A vertex with many views also
/// hashes the first view to each end, so that its vertex set finds an edge in
/// constant time however many faces meet at the vertex.
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateVertex : public BaseSFVertex {
public:
  using Edge = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;
  using Face = SFTemplateFace<MeshData, VertexData, EdgeData, FaceData>;
  using EdgeList = std::vector<Edge*>;
  using FaceList = std::vector<Face*>;
  using Data = clist<VertexData>;

  explicit SFTemplateVertex(unsigned index) : BaseSFVertex(index) {}
  SFTemplateVertex(const SFTemplateVertex&) = delete;
  SFTemplateVertex& operator=(const SFTemplateVertex&) = delete;
  ~SFTemplateVertex() override = default;

  const EdgeList& getEdgeList() const { return edges_; }
  const FaceList& getFaceList() const { return faces_; }
  Data& getData() { return data_; }
  const Data& getData() const { return data_; }

private:
  friend class TemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  friend class TemplateMesh<MeshData, VertexData, EdgeData, FaceData>;

  EdgeList edges_;
  FaceList faces_;
  Data data_;
  std::unique_ptr<EdgeEnds, EdgeEndsRelease> ends_;  // null while the list is short
};

/// An edge view: the edge record it looks at and the opposite view. The left
/// faces of a view run along it, from its start to its end; the right faces
/// run the other way (they are the left faces of the opposite view).
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateEdge : public BaseSFEdge {
public:
  using Vertex = SFTemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  using Face = SFTemplateFace<MeshData, VertexData, EdgeData, FaceData>;
  using FaceList = std::vector<Face*>;
  using Data = clist<EdgeData>;

  SFTemplateEdge(const SFTemplateEdge&) = delete;
  SFTemplateEdge& operator=(const SFTemplateEdge&) = delete;
  ~SFTemplateEdge() override = default;

  virtual Vertex* getFromVertex() const = 0;
  virtual Vertex* getToVertex() const = 0;
  virtual const FaceList& getLeftFaces() const = 0;
  virtual const FaceList& getRightFaces() const = 0;
  virtual void addLeftFace(Face* face) = 0;
  virtual void addRightFace(Face* face) = 0;
  /// Removes the first entry equal to the face; false when there is none.
  virtual bool removeLeftFace(Face* face) = 0;
  virtual bool removeRightFace(Face* face) = 0;

  /// The view of the same record from its other end.
  SFTemplateEdge* getOpposite() const { return opposite_; }
  /// The data of the record, shared by both views.
  Data& getData() { return record_->data; }
  const Data& getData() const { return record_->data; }

protected:
  /// The undirected edge: its ends and the faces running from start to end
  /// (forward) and from end to start (backward).
  struct Record {
    Vertex* start;
    Vertex* end;
    FaceList forward;
    FaceList backward;
    Data data;
  };

  explicit SFTemplateEdge(Record* record) : record_(record) {}

  static bool removeFirst(FaceList& faces, Face* face) {
    auto it = std::find(faces.begin(), faces.end(), face);
    if (it == faces.end()) return false;
    faces.erase(it);
    return true;
  }

  Record* record_;
  SFTemplateEdge* opposite_ = nullptr;

private:
  friend class TemplateVertex<MeshData, VertexData, EdgeData, FaceData>;
  friend class TemplateMesh<MeshData, VertexData, EdgeData, FaceData>;
};

/// The view from the record's start to its end.
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateDirectEdge : public SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData> {
  using Base = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;

public:
  using typename Base::Face;
  using typename Base::FaceList;
  using typename Base::Vertex;

  explicit SFTemplateDirectEdge(typename Base::Record* record) : Base(record) {}
  ~SFTemplateDirectEdge() override = default;

  Vertex* getFromVertex() const override { return this->record_->start; }
  Vertex* getToVertex() const override { return this->record_->end; }
  const FaceList& getLeftFaces() const override { return this->record_->forward; }
  const FaceList& getRightFaces() const override { return this->record_->backward; }
  void addLeftFace(Face* face) override { this->record_->forward.push_back(face); }
  void addRightFace(Face* face) override { this->record_->backward.push_back(face); }
  bool removeLeftFace(Face* face) override { return Base::removeFirst(this->record_->forward, face); }
  bool removeRightFace(Face* face) override {
    return Base::removeFirst(this->record_->backward, face);
  }
};

/// The view from the record's end back to its start.
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateIndirectEdge : public SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData> {
  using Base = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;

public:
  using typename Base::Face;
  using typename Base::FaceList;
  using typename Base::Vertex;

  explicit SFTemplateIndirectEdge(typename Base::Record* record) : Base(record) {}
  ~SFTemplateIndirectEdge() override = default;

  Vertex* getFromVertex() const override { return this->record_->end; }
  Vertex* getToVertex() const override { return this->record_->start; }
  const FaceList& getLeftFaces() const override { return this->record_->backward; }
  const FaceList& getRightFaces() const override { return this->record_->forward; }
  void addLeftFace(Face* face) override { this->record_->backward.push_back(face); }
  void addRightFace(Face* face) override { this->record_->forward.push_back(face); }
  bool removeLeftFace(Face* face) override {
    return Base::removeFirst(this->record_->backward, face);
  }
  bool removeRightFace(Face* face) override {
    return Base::removeFirst(this->record_->forward, face);
  }
};

/// A face: the views of its boundary, in boundary order, and its data.
template <class MeshData, class VertexData, class EdgeData, class FaceData>
class SFTemplateFace : public BaseSFFace {
public:
  using Edge = SFTemplateEdge<MeshData, VertexData, EdgeData, FaceData>;
  using EdgeList = std::vector<Edge*>;
  using Data = clist<FaceData>;

  explicit SFTemplateFace(unsigned index) : BaseSFFace(index) {}
  SFTemplateFace(const SFTemplateFace&) = delete;
  SFTemplateFace& operator=(const SFTemplateFace&) = delete;
  ~SFTemplateFace() override = default;

  const EdgeList& getEdgeList() const { return edges_; }
  Data& getData() { return data_; }
  const Data& getData() const { return data_; }

private:
  friend class TemplateMesh<MeshData, VertexData, EdgeData, FaceData>;

  EdgeList edges_;
  Data data_;
};

}  // namespace Vorlan::MESH

#endif
