#include <vorlan/mesh/processors/ConnectedComComputer.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/NodeMap.h>
#include <vorlan/mesh/nodes/Scene.h>
#include <vorlan/mesh/nodes/Shape.h>
#include <vorlan/mesh/structure/Mesh.h>

namespace Vorlan::MESH {

namespace {

using State = ConnectedComComputerStateVariables;

State* state() { return State::getInstance(); }

/// Whether a mesh may be replaced: it has parents, and every one is a shape
/// that has a parent itself (which can take the shape's copies).
bool standsInShapes(const X3DAbstractNode* mesh) {
  const X3DAbstractNodeList parents = mesh->getParentList();
  if (parents.empty()) return false;
  for (const X3DAbstractNode* parent : parents) {
    const auto* shape = dynamic_cast<const Shape*>(parent);
    if (!shape || shape->getParentCount() == 0) return false;
  }
  return true;
}

/// Gives `target` the normal, colour and texture coordinate that `source` has
/// for face `from`, as those of face `to`; each only when `source` has one.
void copyPerFaceData(const SFVertex* source, const SFFace* from, SFVertex* target,
                     const SFFace* to) {
  const SFVertex::Data& in = source->getData();
  SFVertex::Data& out = target->getData();
  const auto& normals = in.get<VertexNormalData>();
  if (normals.getMap().count(from))
    out.get<VertexNormalData>().setNormalOfFace(normals.getNormalOfFace(from), to);
  const auto& colors = in.get<VertexColorData>();
  if (colors.getMap().count(from))
    out.get<VertexColorData>().setColorOfFace(colors.getColorOfFace(from), to);
  const auto& texCoords = in.get<VertexTexCoordData>();
  if (texCoords.getMap().count(from))
    out.get<VertexTexCoordData>().setTexCoordOfFace(texCoords.getTexCoordOfFace(from), to);
}

/// The indices of the start vertices of a face's views, in boundary order.
MFInt32 cornersOf(const SFFace* face) {
  MFInt32 corners;
  corners.reserve(face->getEdgeList().size());
  for (const SFEdge* view : face->getEdgeList())
    corners.push_back(static_cast<int>(view->getFromVertex()->getIndex()));
  return corners;
}

/// Calls f with every face on either side of each view of the face's boundary:
/// the left faces of a view, then its right faces, view by view.
template <class F>
void forEachNeighbour(const SFFace* face, F&& f) {
  for (const SFEdge* view : face->getEdgeList()) {
    for (SFFace* neighbour : view->getLeftFaces()) f(neighbour);
    for (SFFace* neighbour : view->getRightFaces()) f(neighbour);
  }
}

/// Under each parent of each shape holding `source`, appends a copy of that
/// shape (sharing its appearance) that holds `replacement` instead.
void placeInCopiesOfShapes(Mesh* source, Mesh* replacement, State* s) {
  for (X3DAbstractNode* shape : source->getParentList()) {
    X3DAbstractNode* copy = shape->clone();
    if (!copy) continue;
    copy->setChild(replacement);
    for (X3DAbstractNode* parent : shape->getParentList()) parent->addChild(copy);
    if (copy->getParentCount() == 0) s->addToDeleteNode(copy);  // no parent took it
    if (shape == s->getRoot()) s->addRootReplacement(copy);
  }
  if (source == s->getRoot()) s->addRootReplacement(replacement);
}

/// Detaches the shapes holding a replaced mesh from their parents and collects
/// them for release at the end of the pass.
void retireShapesOf(Mesh* source, State* s) {
  s->noteReplaced(source);
  for (X3DAbstractNode* shape : source->getParentList()) {
    for (X3DAbstractNode* parent : shape->getParentList()) parent->removeChild(shape);
    s->noteReplaced(shape);
    s->addToDeleteNode(shape);
  }
}

/// The split of the faces of the meshes on one vertex set (the first pass).
class VertexSetSplit {
public:
  VertexSetSplit(std::vector<Mesh*> sources, State* s) : sources_(std::move(sources)), state_(s) {}

  void run() {
    std::size_t total = 0;
    for (const Mesh* mesh : sources_) total += mesh->getFaces().size();
    progress_ = state_->getProgress();
    if (progress_) progress_->setTotalSteps(static_cast<int>(total));
    owners_.reserve(total);
    for (unsigned m = 0; m < sources_.size(); ++m)
      for (const auto& entry : sources_[m]->getFaces()) owners_.insert(entry.second, Owner{m, false});
    reached_.reserve(total);
    reachedMesh_.reserve(total);
    componentOf_.assign(sources_.size(), SIZE_MAX);
    positionOf_.assign(sources_.size(), 0);

    seedMesh_ = 0;
    if (!sources_.empty()) seedAt_ = sources_.front()->getFaces().begin();
    while (SFFace* seed = nextSeed()) {
      const std::size_t begin = reached_.size();
      meshes_.clear();
      reach(seed, *owners_.find(seed));
      for (std::size_t k = begin; k < reached_.size(); ++k) {
        forEachNeighbour(reached_[k], [this](SFFace* face) {
          Owner* owner = owners_.find(face);
          if (owner && !owner->reached) reach(face, *owner);
        });
      }
      build(begin);
      ++component_;
    }
  }

private:
  struct Owner {
    unsigned mesh = 0;  // position in sources_
    bool reached = false;
  };
  /// A source vertex's counterpart; the one of an earlier component is stale.
  struct Copy {
    std::size_t component = 0;
    SFVertex* vertex = nullptr;
  };

  /// The first face not reached, in the order of the source meshes and, within
  /// one, in index order.
  SFFace* nextSeed() {
    while (seedMesh_ < sources_.size()) {
      const Mesh::FaceMap& faces = sources_[seedMesh_]->getFaces();
      for (; seedAt_ != faces.end(); ++seedAt_)
        if (!owners_.find(seedAt_->second)->reached) return seedAt_->second;
      if (++seedMesh_ < sources_.size()) seedAt_ = sources_[seedMesh_]->getFaces().begin();
    }
    return nullptr;
  }

  void reach(SFFace* face, Owner& owner) {
    owner.reached = true;
    reached_.push_back(face);
    reachedMesh_.push_back(owner.mesh);
    if (progress_) progress_->setProgress(++step_);
    if (componentOf_[owner.mesh] != component_) {
      componentOf_[owner.mesh] = component_;
      positionOf_[owner.mesh] = meshes_.size();
      meshes_.push_back(owner.mesh);
    }
  }

  /// The counterpart of a source vertex in this component's vertex set.
  SFVertex* counterpart(const SFVertex* source, Vertex* vertexSet) {
    auto [copy, fresh] = copies_.insert(source, Copy{component_, nullptr});
    if (fresh || copy->component != component_) {
      SFVertex* vertex = vertexSet->createVertex();
      vertex->getData().get<VertexPointData>().setPoint(
          source->getData().get<VertexPointData>().getPoint());
      *copy = Copy{component_, vertex};
    }
    return copy->vertex;
  }

  /// A new vertex set and one new mesh per source mesh of the component, with
  /// the faces reached from `begin` on, and the shapes that hold them.
  void build(std::size_t begin) {
    auto* vertexSet = new Vertex;
    std::vector<Mesh*> built;
    built.reserve(meshes_.size());
    for (unsigned m : meshes_) {
      auto* mesh = new Mesh;
      mesh->setChild(vertexSet);
      mesh->getMeshData() = sources_[m]->getMeshData();
      built.push_back(mesh);
    }
    std::vector<std::pair<const SFVertex*, SFVertex*>> corners;
    for (std::size_t k = begin; k < reached_.size(); ++k) {
      const SFFace* source = reached_[k];
      corners.clear();
      MFInt32 indices;
      indices.reserve(source->getEdgeList().size());
      for (const SFEdge* view : source->getEdgeList()) {
        const SFVertex* from = view->getFromVertex();
        SFVertex* to = counterpart(from, vertexSet);
        corners.emplace_back(from, to);
        indices.push_back(static_cast<int>(to->getIndex()));
      }
      Mesh* mesh = built[positionOf_[reachedMesh_[k]]];
      SFFace* face = mesh->createFace(static_cast<unsigned>(mesh->getFaces().size()), indices, true);
      face->getData() = source->getData();
      for (const auto& [from, to] : corners) copyPerFaceData(from, source, to, face);
    }
    for (std::size_t i = 0; i < meshes_.size(); ++i)
      placeInCopiesOfShapes(sources_[meshes_[i]], built[i], state_);
  }

  std::vector<Mesh*> sources_;
  State* state_;
  Progress* progress_ = nullptr;
  int step_ = 0;
  internal::NodeMap<Owner> owners_;
  std::vector<SFFace*> reached_;       // every face reached, in order
  std::vector<unsigned> reachedMesh_;  // the source mesh of each
  std::size_t component_ = 0;
  std::vector<unsigned> meshes_;             // this component's source meshes, as first reached
  std::vector<std::size_t> componentOf_;     // per source mesh: the last component it is in
  std::vector<std::size_t> positionOf_;      // per source mesh: its place in meshes_
  internal::NodeMap<Copy> copies_;
  std::size_t seedMesh_ = 0;
  Mesh::FaceMap::const_iterator seedAt_;
};

}  // namespace

// --- ConnectedComComputerSelection ------------------------------------------

void ConnectedComComputerSelection::assign(const X3DNodeList& nodes) {
  nodes_ = nodes;
  set_.release();
  for (const X3DNode* node : nodes_) set_.insert(node);
}

void ConnectedComComputerSelection::clear() {
  nodes_.clear();
  set_.release();
}

// --- ConnectedComComputer ---------------------------------------------------

ConnectedComComputer::ConnectedComComputer() : progress_(new Progress(256)) {
  state_->setProgress(progress_.get());
  auto* vertexPass = new DFSGraphTraversal;
  vertexPass->setComponentVisitor(new ConnectedComComputerCoreVisitor(progress_.get()));
  setGraphTraversal("Vertex", vertexPass);
  auto* meshPass = new DFSGraphTraversal;
  meshPass->setComponentVisitor(new ConnectedComComputerMeshCoreVisitor);
  setGraphTraversal("Mesh", meshPass);
}

ConnectedComComputer::~ConnectedComComputer() {
  // Another computer may keep the state: it must not point at what goes now.
  State* s = state_.get();
  if (s->getProgress() == progress_.get()) s->setProgress(nullptr);
}

void ConnectedComComputer::compute(X3DNode* node) {
  if (!node) return;
  State* s = state_.get();
  s->setProgress(progress_.get());
  s->setSelectedNodes(selection_);
  s->beginCompute(node);

  s->init();
  if (GraphTraversal* vertexPass = getGraphTraversalOf("Vertex")) vertexPass->traverse(node);
  // The second pass walks the node, or what took its place when the first
  // pass replaced it (it is released now). A vertex set leads to no mesh.
  std::vector<X3DAbstractNode*> roots;
  if (s->isRootReplaced())
    roots = s->getRootReplacements();
  else if (!dynamic_cast<X3DVertexNode*>(node))
    roots.push_back(node);
  s->finish();

  s->init();
  if (GraphTraversal* meshPass = getGraphTraversalOf("Mesh"))
    for (X3DAbstractNode* root : roots) meshPass->traverse(root);
  s->finish();

  const bool replacedSelection = s->hasReplacedSelection();
  s->endCompute();
  s->setSelectedNodes({});
  if (replacedSelection && !selection_.empty()) {
    selection_.clear();
    cx3d << "ConnectedComComputer::compute: selected meshes were replaced, the selection is "
            "cleared!"
         << std::endl;
  }
}

void ConnectedComComputer::compute(Scene* scene) {
  if (!scene) return;
  compute(static_cast<X3DNode*>(scene));
  scene->getProcessHistory().addEntry("MESH::ConnectedComComputer");
}

// --- Visitors ---------------------------------------------------------------

ConnectedComComputerCoreVisitor::ConnectedComComputerCoreVisitor(Progress* progress) {
  state()->setProgress(progress);
  define(makeTypedEntry<Vertex, EnterFunction>(&enterVertex));
  define(makeTypedEntry<Shape, WalkOnFunction>(&walkOnShape));
}

void ConnectedComComputerCoreVisitor::enterVertex(X3DAbstractNode* node) {
  State* s = state();
  if (s->getNode(node)) return;
  s->addNode(node);
  std::vector<Mesh*> sources;
  std::size_t others = 0;
  for (X3DAbstractNode* parent : node->getParentList()) {
    auto* mesh = dynamic_cast<Mesh*>(parent);
    if (mesh && standsInShapes(mesh)) {
      sources.push_back(mesh);
      continue;
    }
    ++others;
    if (mesh) s->reportLeftMesh(mesh);
  }
  if (sources.empty()) return;
  if (others == 0) s->noteReplaced(node);  // it goes with its last mesh
  VertexSetSplit(sources, s).run();
  for (Mesh* source : sources) retireShapesOf(source, s);
}

bool ConnectedComComputerCoreVisitor::walkOnShape(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->mayEnter(child);
}

ConnectedComComputerMeshCoreVisitor::ConnectedComComputerMeshCoreVisitor() {
  define(makeTypedEntry<Mesh, EnterFunction>(&enterMesh));
}

void ConnectedComComputerMeshCoreVisitor::enterMesh(X3DAbstractNode* node) {
  State* s = state();
  if (s->getNode(node)) return;
  s->addNode(node);
  auto* mesh = static_cast<Mesh*>(node);
  if (!standsInShapes(mesh)) {
    s->reportLeftMesh(mesh);
    return;
  }
  const Mesh::FaceMap& faces = mesh->getFaces();
  // The mesh's faces, each marked once reached.
  internal::NodeMap<std::uint8_t> reachedOf;  // 0, then 1 once reached
  reachedOf.reserve(faces.size());
  for (const auto& entry : faces) reachedOf.insert(entry.second, 0);
  std::vector<SFFace*> reached;
  reached.reserve(faces.size());
  auto seedAt = faces.begin();
  for (;;) {
    while (seedAt != faces.end() && *reachedOf.find(seedAt->second)) ++seedAt;
    if (seedAt == faces.end()) break;
    const std::size_t begin = reached.size();
    *reachedOf.find(seedAt->second) = 1;
    reached.push_back(seedAt->second);
    for (std::size_t k = begin; k < reached.size(); ++k) {
      forEachNeighbour(reached[k], [&](SFFace* face) {
        std::uint8_t* isReached = reachedOf.find(face);
        if (isReached && !*isReached) {
          *isReached = 1;
          reached.push_back(face);
        }
      });
    }
    if (begin == 0 && reached.size() == faces.size()) return;  // one component: left as it is

    // The faces are all reached before any is made: new faces change the
    // views' face lists.
    auto* part = new Mesh;
    part->setChild(mesh->getVertex());
    part->getMeshData() = mesh->getMeshData();
    for (std::size_t k = begin; k < reached.size(); ++k) {
      const SFFace* source = reached[k];
      SFFace* face = part->createFace(static_cast<unsigned>(part->getFaces().size()),
                                      cornersOf(source), true);
      face->getData() = source->getData();
      for (const SFEdge* view : source->getEdgeList()) {
        SFVertex* vertex = view->getFromVertex();
        copyPerFaceData(vertex, source, vertex, face);
      }
    }
    placeInCopiesOfShapes(mesh, part, s);
  }
  retireShapesOf(mesh, s);
}

// --- State ------------------------------------------------------------------

ConnectedComComputerStateVariables::~ConnectedComComputerStateVariables() = default;

void ConnectedComComputerStateVariables::finish() {
  processed_.release();
  std::vector<X3DAbstractNode*> nodes;
  nodes.swap(toDelete_.nodes);
  toDelete_.set.release();
  MemReleaser* releaser = MemReleaser::getInstance();
  for (X3DAbstractNode* node : nodes) releaser->release(node, false);
}

void ConnectedComComputerStateVariables::addToDeleteNode(X3DAbstractNode* node) {
  if (toDelete_.set.insert(node)) toDelete_.nodes.push_back(node);
}

void ConnectedComComputerStateVariables::beginCompute(X3DAbstractNode* root) {
  root_ = root;
  rootReplaced_ = false;
  replacedSelection_ = false;
  rootReplacements_.clear();
  reported_.release();
}

void ConnectedComComputerStateVariables::endCompute() {
  root_ = nullptr;
  rootReplaced_ = false;
  rootReplacements_.clear();
  reported_.release();
}

void ConnectedComComputerStateVariables::noteReplaced(const X3DAbstractNode* node) {
  if (selected_.contains(node)) replacedSelection_ = true;
  if (node && node == root_) rootReplaced_ = true;
}

void ConnectedComComputerStateVariables::reportLeftMesh(const X3DAbstractNode* mesh) {
  if (!reported_.insert(mesh)) return;
  cx3d << "ConnectedComComputer::compute: a Mesh that is not held by a Shape with a parent is "
          "left as it is!"
       << std::endl;
}

}  // namespace Vorlan::MESH
