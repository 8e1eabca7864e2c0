#ifndef VORLAN_X3D_PROCESSORS_BBOXUPDATER_H
#define VORLAN_X3D_PROCESSORS_BBOXUPDATER_H

#include <memory>
#include <vector>

#include <vorlan/core/BBox.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

class X3DNode;
class BBoxUpdaterStateVariables;

/// Computes the bboxCenter and bboxSize fields of the bounded nodes of a graph.
class X3DBBoxUpdater : public X3DOnePassProcessor {
public:
  ~X3DBBoxUpdater() override = 0;

  /// Computes the boxes below `node` (a null node does nothing). With
  /// `staticProcessing` false a StaticGroup keeps the box it declares.
  virtual void update(X3DNode* node, bool staticProcessing) = 0;
};

/// The bounding-box updater: one bottom-up pass through grouping nodes, shapes
/// and geometry (not below appearances or Inlines).
///
/// - Box, Cone, Cylinder and Sphere give their extents about the origin; a
///   Coordinate the box of its points; another geometry node the box of its
///   Coordinate. A Shape takes the box of its geometry.
/// - Group, Switch (all children, whatever it selects), Collision (its
///   children, not its proxy), Scene and StaticGroup take the union of their
///   bounded children's boxes; a Transform the box enclosing its children's
///   union carried through its matrix, in its parent's coordinates.
/// - A box with a size component below 0 is empty: it widens no union and stays
///   empty through a transform. A Shape without geometry, a geometry without a
///   Coordinate and a Coordinate without points give the empty box
///   (centre 0 0 0, size -1 -1 -1).
/// - A node shared by several parents is computed once per update.
/// - Boxes are computed in double: a centre or size beyond the float range
///   becomes the largest finite value of its sign, and a component that comes
///   out NaN (from infinities set in code) leaves the field as it was. A point
///   or box holding NaN takes no part in a box or union.
///
/// BBoxUpdater::getInstance() is a process-wide one that lives as long as the
/// library.
class BBoxUpdater : public X3DBBoxUpdater, public ProcessWide<BBoxUpdater> {
public:
  BBoxUpdater();
  ~BBoxUpdater() override;

  void update(X3DNode* node, bool staticProcessing) override;

private:
  InstanceHold<BBoxUpdaterStateVariables> state_;
};

class BBoxUpdaterCoreVisitor : public CoreVisitor {
public:
  BBoxUpdaterCoreVisitor();

  /// Below the node types the updater knows, nothing is walked.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// The union of the scene's children.
  static void leaveScene(X3DAbstractNode* node);
};

class BBoxUpdaterGeometry3DVisitor : public Geometry3DVisitor {
public:
  BBoxUpdaterGeometry3DVisitor();

  static void enterBox(X3DAbstractNode* node);
  static void enterCone(X3DAbstractNode* node);
  static void enterCylinder(X3DAbstractNode* node);
  static void enterSphere(X3DAbstractNode* node);
};

class BBoxUpdaterGroupingVisitor : public GroupingVisitor {
public:
  BBoxUpdaterGroupingVisitor();

  /// Each child is walked once per update.
  static bool walkOnStaticGroup(X3DAbstractNode* node, X3DAbstractNode* child);
  static bool walkOnX3DGroupingNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// The union of the children, or the declared box without static processing.
  static void leaveStaticGroup(X3DAbstractNode* node);
  static void leaveGroup(X3DAbstractNode* node);
  static void leaveTransform(X3DAbstractNode* node);
  static void leaveSwitch(X3DAbstractNode* node);
};

class BBoxUpdaterRenderingVisitor : public RenderingVisitor {
public:
  BBoxUpdaterRenderingVisitor();

  static void enterCoordinate(X3DAbstractNode* node);
  static bool walkOnX3DGeometryNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// A geometry without a box of its own takes its Coordinate's (empty without).
  static void leaveX3DGeometryNode(X3DAbstractNode* node);
};

class BBoxUpdaterShapeVisitor : public ShapeVisitor {
public:
  BBoxUpdaterShapeVisitor();

  static bool walkOnX3DShapeNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// The box of the shape's geometry (empty without one).
  static void leaveShape(X3DAbstractNode* node);
};

class BBoxUpdaterNavigationVisitor : public NavigationVisitor {
public:
  BBoxUpdaterNavigationVisitor();

  /// The union of the children; the proxy takes no part.
  static void leaveCollision(X3DAbstractNode* node);
};

/// The working state of the bounding-box updaters, one for the process. A copy
/// is a plain value with the same fields and boxes of its own.
class BBoxUpdaterStateVariables : public StateVariables,
                                  public ProcessWide<BBoxUpdaterStateVariables> {
public:
  BBoxUpdaterStateVariables();
  BBoxUpdaterStateVariables(const BBoxUpdaterStateVariables& other);
  BBoxUpdaterStateVariables& operator=(const BBoxUpdaterStateVariables& other);
  ~BBoxUpdaterStateVariables() override;

  /// Ends an update: forgets the boxes computed and the nodes walked. The shape
  /// box and the flag stay.
  virtual void finish();

  void setStaticProcessing(bool staticProcessing) { staticProcessing_ = staticProcessing; }
  bool getStaticProcessing() const { return staticProcessing_; }
  /// The box of the geometry met last (the empty box before any).
  void setShapeBBox(const BBox& box) { shapeBox_ = box; }
  BBox getShapeBBox() const { return shapeBox_; }

  /// Appends the box computed for a node in this update to the box list; the
  /// state takes the box. getBBox finds the first box listed for a node.
  void addBBox(X3DNode* node, BBox* box);
  /// The same, for a box given by value.
  void addBBox(X3DNode* node, const BBox& box);
  /// The box computed for the node in this update, or null; it stays valid
  /// until the update ends.
  const BBox* getBBox(X3DNode* node) const;

  void addBBoxToMergeList(const BBox& box) { mergeList_.push_back(box); }
  /// The union of the boxes of the merge list, which it empties. Empty boxes
  /// and boxes holding NaN take no part; no other box gives the empty box.
  BBox mergeBBox();

  /// Whether the node is met for the first time in this update (it is then
  /// marked as walked).
  bool firstWalk(const X3DAbstractNode* node);

private:
  bool staticProcessing_ = true;
  BBox shapeBox_;
  struct Boxes;
  std::unique_ptr<Boxes> boxes_;
  std::vector<BBox> mergeList_;
};

}  // namespace Vorlan::X3D

#endif
