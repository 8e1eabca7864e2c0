#ifndef VORLAN_X3D_PROCESSORS_COORDMERGER_H
#define VORLAN_X3D_PROCESSORS_COORDMERGER_H

#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

class Coordinate;
class IndexedFaceSet;
class Scene;
class X3DNode;
class CoordMergerStateVariables;

/// Removes duplicate points from the Coordinate nodes of a graph: within each
/// Coordinate, points equal in all three components become one (the first of
/// them, in the order of first occurrence), and the coordIndex of every
/// IndexedFaceSet using it is rewritten to the merged list.
///
/// - A Coordinate is merged only when every parent it has is an IndexedFaceSet
///   that indexes no colours, normals or texture coordinates through coordIndex
///   (that is, one holding such a node per vertex has its own index list with an
///   index >= 0). Any other Coordinate and its index lists stay as they are.
/// - Indices outside the point list stay as they are; -0 equals 0; a point
///   holding NaN never merges.
/// - A Coordinate shared by several face sets is merged once per call.
///
/// The two forms of merge make a bare `nullptr` argument ambiguous: name the
/// type. A subclass that overrides one brings the other in with `using`.
class CoordMerger : public X3DOnePassProcessor {
public:
  CoordMerger();
  ~CoordMerger() override;

  /// Merges below the node (a null node merges nothing).
  virtual void merge(X3DNode* node);
  /// Merges the scene and adds the entry "X3D::CoordMerger" to its process
  /// history (a null scene does nothing).
  virtual void merge(Scene* scene);

private:
  InstanceHold<CoordMergerStateVariables> state_;
};

class CoordMergerCoreVisitor : public CoreVisitor {
public:
  CoordMergerCoreVisitor();

  /// Each node is walked once per merge.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class CoordMergerRenderingVisitor : public RenderingVisitor {
public:
  CoordMergerRenderingVisitor();

  static void enterCoordinate(X3DAbstractNode* node);
};

/// The working state of the coordinate mergers, one for the process. A copy is
/// a plain value holding the same lists.
class CoordMergerStateVariables : public StateVariables,
                                  public ProcessWide<CoordMergerStateVariables> {
public:
  CoordMergerStateVariables();
  CoordMergerStateVariables(const CoordMergerStateVariables& other) = default;
  CoordMergerStateVariables& operator=(const CoordMergerStateVariables& other) = default;
  ~CoordMergerStateVariables() override;

  /// Ends a merge: forgets the Coordinates handled and the nodes walked.
  virtual void finish();

  /// Whether the Coordinate was handled in this merge.
  bool getNode(const Coordinate* node) const { return handled_.contains(node); }
  /// Notes a Coordinate handled (merged or left as it was).
  void addNode(Coordinate* node);
  /// The Coordinates handled in this merge, in order.
  const std::vector<Coordinate*>& getNodes() const { return order_; }

  /// Whether the node is met for the first time in this merge (it is then
  /// marked as walked).
  bool firstWalk(const X3DAbstractNode* node) { return walked_.insert(node); }

  /// Merges one Coordinate and remaps the index lists of its face sets.
  void merge(Coordinate* node);

private:
  NodeSet handled_;
  std::vector<Coordinate*> order_;
  NodeSet walked_;
  // Reused between Coordinates: the new index of each old point.
  std::vector<int> remap_;
};

}  // namespace Vorlan::X3D

#endif
