#ifndef VORLAN_MESH_PROCESSORS_CONNECTEDCOMCOMPUTER_H
#define VORLAN_MESH_PROCESSORS_CONNECTEDCOMCOMPUTER_H

#include <memory>
#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/Progress.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/mesh/nodes/ComponentVisitors.h>
#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan::MESH {

class Scene;
class ConnectedComComputerStateVariables;

/// The mesh nodes the first pass may enter: the list in the caller's order and
/// a set to ask. Empty means all.
class ConnectedComComputerSelection {
public:
  void assign(const X3DNodeList& nodes);
  void clear();
  const X3DNodeList& getNodes() const { return nodes_; }
  bool empty() const { return nodes_.empty(); }
  bool contains(const X3DAbstractNode* node) const { return set_.contains(node); }

private:
  X3DNodeList nodes_;
  NodeSet set_;
};

/// Splits the meshes of a mesh graph into their face-connected components:
/// two faces are connected when they share an edge record, in either
/// direction; faces that touch only at a vertex are not. Two passes:
///
/// - "Vertex": the faces of the meshes on one vertex set are split into
///   components, each of which gets a new vertex set (its vertices copied in
///   order of first use, once per component, so a vertex shared by two
///   components is copied for each) and one new mesh per source mesh it has
///   faces of.
/// - "Mesh": a mesh whose faces are still disconnected within it is split into
///   new meshes over the same vertex set. A mesh that is one component already
///   is left as it is.
///
/// A new mesh takes the place of its source under a copy of each shape that
/// held the source (sharing its appearance), appended to each parent of that
/// shape; the source shapes are detached and released at the end of the pass,
/// with their meshes and the vertex sets no mesh holds any more. Faces are
/// numbered in the order the flood fill reaches them, from 0; face data and
/// the vertices' per-face normals, colours and texture coordinates come along.
///
/// Only a mesh whose every parent is a Shape that has a parent itself is
/// replaced; any other mesh is left as it is, with one line on the log per
/// compute. A mesh without faces yields no component: its shapes are released
/// and nothing replaces them.
///
/// The first pass counts one step per face reached on the progress object
/// (getProgress), whose routes are told every 256 steps. The node handed to
/// compute is walked by the second pass unless the first replaced it; then
/// the nodes that took its place are.
class ConnectedComComputer : public X3DMultiPassProcessor {
public:
  ConnectedComComputer();
  ~ConnectedComComputer() override;

  /// Both passes over the graph below `node`; nothing for null.
  void compute(X3DNode* node);
  /// The same on a scene, which then records "MESH::ConnectedComComputer" in
  /// its process history; nothing for null.
  void compute(Scene* scene);

  /// The mesh nodes the first pass may enter below shapes (empty: all). The
  /// selection is this computer's: each compute hands it to the shared state.
  /// It holds until it is replaced, or until a compute replaces one of the
  /// selected meshes: then it is cleared, with a line on the log.
  void setSelectedNodes(const X3DNodeList& nodes) { selection_ = nodes; }
  X3DNodeList getSelectedNodes() const { return selection_; }

  /// The progress of the first pass, for routes to connect to.
  Progress* getProgress() const { return progress_.get(); }

private:
  std::unique_ptr<Progress> progress_;
  InstanceHold<ConnectedComComputerStateVariables> state_;
  X3DNodeList selection_;
};

/// The visitor of the first pass.
class ConnectedComComputerCoreVisitor : public CoreVisitor {
public:
  /// Puts `progress` into the state.
  explicit ConnectedComComputerCoreVisitor(Progress* progress);

  /// Splits the faces of the meshes on a vertex set into components.
  static void enterVertex(X3DAbstractNode* node);
  /// With a selection, the walk enters only the selected children of a shape.
  static bool walkOnShape(X3DAbstractNode* node, X3DAbstractNode* child);
};

/// The visitor of the second pass.
class ConnectedComComputerMeshCoreVisitor : public CoreVisitor {
public:
  ConnectedComComputerMeshCoreVisitor();

  /// Splits a mesh into components over its vertex set.
  static void enterMesh(X3DAbstractNode* node);
};

/// The working state of the computers, one for the process. During a compute
/// it holds that computer's selection and points at its progress, which it
/// does not own.
///
/// A copy is a plain value: the same processed nodes, selected nodes, progress
/// pointer and notes on the compute under way, but none of the source shapes
/// collected for release. Those are released by the finish of the state that
/// collected them, once: a copy starts without any, and assignment keeps the
/// target's own.
class ConnectedComComputerStateVariables
    : public StateVariables,
      public ProcessWide<ConnectedComComputerStateVariables> {
public:
  ConnectedComComputerStateVariables() = default;
  ConnectedComComputerStateVariables(const ConnectedComComputerStateVariables&) = default;
  ConnectedComComputerStateVariables& operator=(const ConnectedComComputerStateVariables&) = default;
  ~ConnectedComComputerStateVariables() override;

  /// Starts a pass (nothing to do).
  void init() {}
  /// Ends a pass: forgets the nodes split, releases the source shapes collected
  /// (in order, each once) and empties that list.
  void finish();

  /// Whether the vertex set or mesh was split in this pass.
  bool getNode(const X3DAbstractNode* node) const { return processed_.contains(node); }
  void addNode(const X3DAbstractNode* node) { processed_.insert(node); }
  /// Collects a source shape for release at the end of the pass (once).
  void addToDeleteNode(X3DAbstractNode* node);
  bool isToDelete(const X3DAbstractNode* node) const { return toDelete_.set.contains(node); }

  Progress* getProgress() const { return progress_; }
  void setProgress(Progress* progress) { progress_ = progress; }
  /// A copy of the selected nodes.
  X3DNodeList getSelectedNodes() const { return selected_.getNodes(); }
  /// Replaces the selected nodes (empty: the first pass may enter all).
  void setSelectedNodes(const X3DNodeList& nodes) { selected_.assign(nodes); }
  /// Whether the first pass may enter the node: no selection, or it is selected.
  bool mayEnter(const X3DAbstractNode* node) const {
    return selected_.empty() || selected_.contains(node);
  }

  /// Around one compute: the node walked, and what the passes found out.
  void beginCompute(X3DAbstractNode* root);
  void endCompute();
  X3DAbstractNode* getRoot() const { return root_; }
  /// The source mesh is being replaced: remembers whether it was selected and,
  /// when it is the root, that the root is replaced.
  void noteReplaced(const X3DAbstractNode* mesh);
  bool hasReplacedSelection() const { return replacedSelection_; }
  bool isRootReplaced() const { return rootReplaced_; }
  /// A node built in place of the root (a new mesh or a copy of a shape).
  void addRootReplacement(X3DAbstractNode* node) { rootReplacements_.push_back(node); }
  const std::vector<X3DAbstractNode*>& getRootReplacements() const { return rootReplacements_; }
  /// Writes, once per compute, that the mesh is left as it is.
  void reportLeftMesh(const X3DAbstractNode* mesh);

private:
  /// The source shapes to release, in order, each once: the collecting
  /// state's own, so never copied.
  struct DeleteList {
    DeleteList() = default;
    DeleteList(const DeleteList&) {}
    DeleteList& operator=(const DeleteList&) { return *this; }
    std::vector<X3DAbstractNode*> nodes;
    NodeSet set;
  };

  NodeSet processed_;
  ConnectedComComputerSelection selected_;
  Progress* progress_ = nullptr;
  DeleteList toDelete_;

  X3DAbstractNode* root_ = nullptr;
  bool rootReplaced_ = false;
  bool replacedSelection_ = false;
  std::vector<X3DAbstractNode*> rootReplacements_;
  NodeSet reported_;
};

}  // namespace Vorlan::MESH

#endif
