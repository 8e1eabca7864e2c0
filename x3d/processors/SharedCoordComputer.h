#ifndef VORLAN_X3D_PROCESSORS_SHAREDCOORDCOMPUTER_H
#define VORLAN_X3D_PROCESSORS_SHAREDCOORDCOMPUTER_H

#include <unordered_map>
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
class SharedCoordComputerStateVariables;

/// Splits the Coordinate nodes that IndexedFaceSets under different transform
/// contexts share, so that afterwards the sets using one Coordinate all stand
/// under one nearest Transform (or directly under the Scene, or the node handed
/// in, which counts as a context of its own).
///
/// - The sets of a Coordinate are taken in the order of its parent list. The
///   first group keeps the node; every further group gets a copy (equal points,
///   no name), which takes the node's place in the set's slot.
/// - A set reached along one path shares with the other sets of its context; a
///   set reached along several paths gets a coordinate of its own, even when
///   all its paths meet the same Transform.
/// - Only the graph below the node handed in counts: sets and paths through
///   holders outside it are left alone.
/// - Each node is walked once, and each set's paths are counted once, so a
///   graph of nested DEF/USE costs what its nodes and links do.
///
/// compute on an X3D::Scene records "X3D::SharedCoordComputer" in its history.
/// The two overloads make a bare nullptr ambiguous (cast it); a subclass that
/// overrides one brings the other in with `using`.
class SharedCoordComputer : public X3DOnePassProcessor {
public:
  SharedCoordComputer();
  ~SharedCoordComputer() override;

  /// Splits the Coordinates below `node`; null does nothing.
  virtual void compute(X3DNode* node);
  /// The same on a whole scene, then one history entry; null does nothing.
  virtual void compute(Scene* scene);

private:
  InstanceHold<SharedCoordComputerStateVariables> state_;
};

/// Walks every node once.
class SharedCoordComputerCoreVisitor : public CoreVisitor {
public:
  SharedCoordComputerCoreVisitor();

  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class SharedCoordComputerRenderingVisitor : public RenderingVisitor {
public:
  SharedCoordComputerRenderingVisitor();

  /// Gives each context of the Coordinate's sets a coordinate of its own.
  static void enterCoordinate(X3DAbstractNode* node);
};

/// The working state of the shared-coordinate computers, one for the process.
/// A copy is a plain value holding the same lists and tables.
class SharedCoordComputerStateVariables : public StateVariables,
                                          public ProcessWide<SharedCoordComputerStateVariables> {
public:
  /// One set among a Coordinate's parents and where its paths lead.
  struct Entry {
    IndexedFaceSet* set;
    /// The nearest Transform, Scene or root on the set's only path; null when
    /// the set has several paths.
    X3DAbstractNode* context;
  };
  using AncestorTable = std::vector<Entry>;

  SharedCoordComputerStateVariables();
  SharedCoordComputerStateVariables(const SharedCoordComputerStateVariables& other) = default;
  SharedCoordComputerStateVariables& operator=(const SharedCoordComputerStateVariables& other) = default;
  ~SharedCoordComputerStateVariables() override;

  /// Starts a computation below `root`: notes the nodes reachable from it.
  void begin(X3DNode* root);
  /// Ends it: empties the processed list and forgets the graph.
  virtual void finish();

  /// Whether the coordinate was handled in this computation.
  bool getNode(Coordinate* node) const { return processed_.contains(node); }
  void addNode(Coordinate* node) { processed_.insert(node); }
  /// Whether the walk reached the node already (and notes it as reached).
  bool walkOnce(X3DAbstractNode* node) { return walked_.insert(node); }

  /// The entries of the sets (of the graph) among `sets`, in that order.
  const AncestorTable& find(const std::vector<IndexedFaceSet*>& sets);

private:
  /// The upward paths from a node, up to the first Transform, Scene or root
  /// on each: how many (0, 1, or 2 for several) and, for one, where it ends.
  /// A count of -1 marks a node being counted (a cycle ends there).
  struct Paths {
    int count;
    X3DAbstractNode* context;
  };
  Paths pfind(X3DAbstractNode* node);

  X3DNode* root_ = nullptr;
  NodeSet processed_;
  NodeSet walked_;
  NodeSet reachable_;
  std::unordered_map<X3DAbstractNode*, Paths> paths_;
  AncestorTable table_;
};

}  // namespace Vorlan::X3D

#endif
