#ifndef VORLAN_X3D_PROCESSORS_WORLDCOORDTRANSLATOR_H
#define VORLAN_X3D_PROCESSORS_WORLDCOORDTRANSLATOR_H

#include <array>
#include <memory>
#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

class Scene;
class X3DNode;
class WorldCoordTranslatorStateVariables;

/// Bakes the transforms of a graph into its geometry, in three passes over the
/// node handed in:
///
/// - "Share": a node reached under several transform contexts (the nearest
///   Transform above it, or the node handed in, which counts as a context of
///   its own) gets one copy per further context, made once per context, in the
///   place of the node in each holder of that context (replaceChild: child
///   order, a Switch's choice and a Collision's proxy stay). The node itself
///   stays in the first context among its holders, in the order of its parent
///   list, the context of the node handed in first. Nodes shared inside one
///   context stay shared; holders outside the graph keep what they hold.
/// - "Mul": the points of every Coordinate are multiplied by the matrix of the
///   Transforms above them, the vectors of every Normal by its inverse
///   transpose (and normalised; under a singular matrix they stay as they are,
///   with a line on the log), and the Transform fields are set to the identity.
///   A face or triangle set whose Coordinate a mirroring matrix moves has its
///   ccw flipped. Bounding boxes under a matrix other than the identity go
///   back to the default (centre 0 0 0, size -1 -1 -1): they were measured in
///   frames that are gone. Matrices and their images are computed in double:
///   a component beyond the float range becomes the largest finite value of
///   its sign, and one that comes out NaN stays as it was.
/// - "Replace": every Transform but the node handed in becomes a Group with its
///   children, in the Transform's place in each of its holders inside the
///   graph; the Transforms left without holders are deleted at the end of the
///   pass. A holder outside the graph keeps the Transform, its fields reset
///   and its children baked, as it keeps shared geometry.
///
/// Primitive geometry (Box, Cone, Cylinder, Sphere) and texture coordinates
/// cannot be baked: they stand untransformed afterwards. Each node is walked
/// once per pass, so nested DEF/USE costs what the nodes and links do.
///
/// translate on an X3D::Scene records "X3D::WorldCoordTranslator" in its
/// history. The two overloads make a bare nullptr ambiguous (cast it); a
/// subclass that overrides one brings the other in with `using`.
class WorldCoordTranslator : public X3DMultiPassProcessor {
public:
  WorldCoordTranslator();
  ~WorldCoordTranslator() override;

  /// Bakes the transforms below `node`; null does nothing.
  virtual void translate(X3DNode* node);
  /// The same on a whole scene, then one history entry; null does nothing.
  virtual void translate(Scene* scene);

private:
  InstanceHold<WorldCoordTranslatorStateVariables> state_;
};

/// "Share": gives each context its own nodes.
class WorldCoordTranslatorShareCoreVisitor : public CoreVisitor {
public:
  WorldCoordTranslatorShareCoreVisitor();

  /// Puts in the node's slots the children of the context below it.
  static void enterX3DNode(X3DAbstractNode* node);
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DNode(X3DAbstractNode* node);
};

/// "Mul": keeps the node stack, resets stale boxes and walks each node once.
/// Installed by the translator; setting it again changes nothing.
class WorldCoordTranslatorMulCoreVisitor : public CoreVisitor {
public:
  WorldCoordTranslatorMulCoreVisitor();

  static void enterX3DNode(X3DAbstractNode* node);
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DNode(X3DAbstractNode* node);
};

class WorldCoordTranslatorMulGroupingVisitor : public GroupingVisitor {
public:
  WorldCoordTranslatorMulGroupingVisitor();

  /// Pushes the Transform's matrix and sets its fields to the identity.
  static void enterTransform(X3DAbstractNode* node);
  static void leaveTransform(X3DAbstractNode* node);
};

class WorldCoordTranslatorMulRenderingVisitor : public RenderingVisitor {
public:
  WorldCoordTranslatorMulRenderingVisitor();

  static void enterCoordinate(X3DAbstractNode* node);
  static void enterNormal(X3DAbstractNode* node);
  /// Flips ccw of a set whose Coordinate a mirroring matrix moves.
  static void enterX3DComposedGeometryNode(X3DAbstractNode* node);
};

/// Optional, for the "Mul" pass (not installed): puts every Inline in a new
/// Transform of default fields, in the Inline's place in the holder it was
/// walked from. (Its functions are those of the Networking component, to
/// which Inline belongs.)
class WorldCoordTranslatorMulNavigationVisitor : public NetworkingVisitor {
public:
  WorldCoordTranslatorMulNavigationVisitor();

  static void leaveInline(X3DAbstractNode* node);
};

/// "Replace": walks each node once.
class WorldCoordTranslatorReplaceCoreVisitor : public CoreVisitor {
public:
  WorldCoordTranslatorReplaceCoreVisitor();

  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class WorldCoordTranslatorReplaceGroupingVisitor : public GroupingVisitor {
public:
  WorldCoordTranslatorReplaceGroupingVisitor();

  /// Puts a Group with the Transform's children in its place.
  static void leaveTransform(X3DAbstractNode* node);
};

/// The working state of the world-coordinate translators, one for the process.
/// A copy is a plain value with the same fields and tables of its own; the
/// Transforms waiting to be deleted at the end of a translation stay the
/// instance's (a copy has none).
class WorldCoordTranslatorStateVariables : public StateVariables,
                                           public ProcessWide<WorldCoordTranslatorStateVariables> {
public:
  /// A matrix in double, its elements laid out as SFMatrix34f::m: the passes
  /// multiply in double, so that products beyond the float range stay finite.
  using Matrix34d = std::array<double, 12>;

  WorldCoordTranslatorStateVariables();
  WorldCoordTranslatorStateVariables(const WorldCoordTranslatorStateVariables& other);
  WorldCoordTranslatorStateVariables& operator=(const WorldCoordTranslatorStateVariables& other);
  ~WorldCoordTranslatorStateVariables() override;

  /// Around the three passes: the node handed in, and the end, which forgets it.
  void begin(X3DNode* root);
  void end();
  X3DNode* getRoot() const { return root_; }

  /// Starts a pass: the identity on the matrix stack, nothing walked yet.
  void init();
  /// Ends a pass: empties the matrix stack and the processed list (not the
  /// node stack).
  void finish();

  /// Puts top × matrix on top of the matrix stack.
  void pushMatrix(const SFMatrix34f& matrix);
  void pushMatrix(const Matrix34d& matrix);
  void popMatrix();
  /// The top matrix (the identity when the stack is empty), each element
  /// beyond the float range as the largest finite value of its sign.
  SFMatrix34f getMatrix() const;
  /// The same in double, as the passes apply it.
  const Matrix34d& getTopMatrix() const;

  bool findProcessedNode(X3DNode* node) const { return processed_.contains(node); }
  void pushProcessedNode(X3DNode* node) { processed_.insert(node); }
  /// Whether the walk of this pass reaches the node for the first time (and
  /// notes it as reached).
  bool walkOnce(X3DAbstractNode* node) { return walked_.insert(node); }

  void pushNode(X3DNode* node) { nodes_.push_back(node); }
  void popNode() {
    if (!nodes_.empty()) nodes_.pop_back();
  }
  /// The last node of the node stack (null when empty).
  X3DNode* getParent() const { return nodes_.empty() ? nullptr : nodes_.back(); }

  /// "Share", entering a node: each of its children becomes that child's node
  /// for the context below this one (the node itself, or a copy).
  void enterShared(X3DNode* node);
  void leaveShared();
  /// The context in which a node of the graph keeps its place: the nearest
  /// Transform above its first holder, null for the context of the root.
  X3DAbstractNode* getTransformParent(X3DAbstractNode* node);
  /// Whether `holder`, a holder of `node`, stands outside the graph handed in
  /// (never for a node the translation made).
  bool isHolderOutside(X3DAbstractNode* holder, X3DAbstractNode* node) const;

  /// "Replace": a Transform taken out, deleted by deleteReplaced.
  void addReplaced(X3DNode* node) { replaced_.push_back(node); }
  void deleteReplaced();

private:
  struct ShareTables;

  X3DNode* root_ = nullptr;
  std::vector<Matrix34d> matrices_;  // top at the back
  NodeSet processed_;
  NodeSet walked_;
  std::vector<X3DNode*> nodes_;
  std::vector<X3DNode*> replaced_;
  std::unique_ptr<ShareTables> share_;
};

}  // namespace Vorlan::X3D

#endif
