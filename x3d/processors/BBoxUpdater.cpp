/*
 * Computes bounding boxes from the leaves of a scene graph upwards and writes them into the
 * bounded nodes' fields. update() runs a depth-first traversal whose visitors share one state:
 * primitives and coordinates record a box on entry, other geometry takes over its Coordinate's box
 * on leaving, shapes take their geometry's box, and groups merge the boxes in their children's
 * fields. A Transform also carries its union through its matrix. The state remembers which nodes
 * were walked and where their boxes are, so that a shared node is computed once per update;
 * finish() then drops that record.
 */
#include <vorlan/x3d/processors/BBoxUpdater.h>

#include <algorithm>
#include <deque>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/internal/NodeMap.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>
#include <vorlan/x3d/nodes/Navigation/Collision.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/x3d/nodes/Shape/Shape.h>
#include <vorlan/x3d/nodes/Shape/X3DShapeNode.h>

namespace Vorlan::X3D {

namespace {

// The handlers are static functions with no object to hold the state, so they reach it through
// this shared instance.
BBoxUpdaterStateVariables* state() { return BBoxUpdaterStateVariables::getInstance(); }

X3DNode* x3d(X3DAbstractNode* node) { return static_cast<X3DNode*>(node); }

// Works per component, so the result may be neither argument: (0, 5, 0) and (1, 2, 0) give (0, 2,
// 0).
SFVec3f lower(const SFVec3f& a, const SFVec3f& b) {
  return SFVec3f(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}

SFVec3f upper(const SFVec3f& a, const SFVec3f& b) {
  return SFVec3f(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

/// Records a node's box and makes it the box of the geometry met last.
void recordGeometry(X3DAbstractNode* node, const BBox& box) {
  BBoxUpdaterStateVariables* s = state();
  s->addBBox(x3d(node), box);
  s->setShapeBBox(box);
}

/// A geometry node computed already (met again through sharing) gives its box
/// again; true then.
bool knownGeometry(X3DAbstractNode* node) {
  BBoxUpdaterStateVariables* s = state();
  const BBox* known = s->getBBox(x3d(node));
  // A shared geometry must leave the same last-met box behind as one computed just now.
  if (known) s->setShapeBBox(*known);
  return known;
}

/// A primitive solid centred on the origin.
void enterPrimitive(X3DAbstractNode* node, const SFVec3f& size) {
  if (!knownGeometry(node)) recordGeometry(node, BBox(SFVec3f(0, 0, 0), size));
}

/// Records a bounded node's box and writes it into its fields.
void storeBox(X3DAbstractNode* node, X3DBoundedObject* bounded, const BBox& box) {
  // The record marks the node as computed for this update; the fields are what a parent's
  // unionOf() reads and what remains after finish().
  state()->addBBox(x3d(node), box);
  bounded->setBBoxCenter(box.getCenter());
  bounded->setBBoxSize(box.getSize());
}

/// The union of the boxes the bounded children hold.
BBox unionOf(const X3DNodeList& children) {
  BBoxUpdaterStateVariables* s = state();
  // Boxes come from the children's fields, not from the state, so a bounded child that no handler
  // computed still counts with the values it holds. Null and unbounded children fail the cast and
  // are skipped.
  for (X3DNode* child : children)
    if (auto* bounded = dynamic_cast<X3DBoundedObject*>(child))
      s->addBBoxToMergeList(BBox(bounded->getBBoxCenter(), bounded->getBBoxSize()));
  return s->mergeBBox();
}

/// A group takes the union of its children, once per update.
template <class Group>
void leaveUnion(X3DAbstractNode* node) {
  // A node walked but not yet computed gives null here, so the merge goes ahead the first time.
  if (state()->getBBox(x3d(node))) return;
  auto* group = static_cast<Group*>(node);
  storeBox(node, group, unionOf(group->getChildren()));
}

/// The box enclosing a box carried through a matrix; an empty box stays empty.
BBox transformed(const BBox& box, const SFMatrix34f& matrix) {
  if (box.isEmpty()) return BBox();
  const SFVec3f c = box.getCenter();
  const SFVec3f h = 0.5f * box.getSize();
  SFVec3f low, high;
  // The bits of corner choose the sides: 1 for +x, 2 for +y, 4 for +z, so corner 5 is (+x, -y,
  // +z). All eight are needed because a rotation can bring any of them to the outside.
  for (int corner = 0; corner < 8; ++corner) {
    const SFVec3f p(corner & 1 ? c.x + h.x : c.x - h.x, corner & 2 ? c.y + h.y : c.y - h.y,
                    corner & 4 ? c.z + h.z : c.z - h.z);
    const SFVec3f q(matrix * SFPoint3f(p));
    // The first corner seeds both bounds; starting from a fixed point such as the origin would
    // stretch the box to include it.
    low = corner == 0 ? q : lower(low, q);
    high = corner == 0 ? q : upper(high, q);
  }
  const SFVec3f center = low + 0.5f * (high - low);
  // The size is measured from the computed center to high: x from 3 to 7 gives center 5 and size
  // 4.
  return BBox(center, 2.0f * (high - center));
}

}  // namespace

// --- Processors -------------------------------------------------------------

X3DBBoxUpdater::~X3DBBoxUpdater() = default;

BBoxUpdater::BBoxUpdater() {
  // Depth-first order leaves a node after its children, which the leave handlers need to find the
  // children's boxes ready.
  setGraphTraversal(new DFSGraphTraversal);
  GraphTraversal* traversal = getGraphTraversal();
  traversal->setComponentVisitor(new BBoxUpdaterCoreVisitor);
  traversal->setComponentVisitor(new BBoxUpdaterGeometry3DVisitor);
  traversal->setComponentVisitor(new BBoxUpdaterGroupingVisitor);
  traversal->setComponentVisitor(new BBoxUpdaterRenderingVisitor);
  traversal->setComponentVisitor(new BBoxUpdaterShapeVisitor);
  traversal->setComponentVisitor(new BBoxUpdaterNavigationVisitor);
}

BBoxUpdater::~BBoxUpdater() = default;

void BBoxUpdater::update(X3DNode* node, bool staticProcessing) {
  BBoxUpdaterStateVariables* s = state_.get();
  s->setStaticProcessing(staticProcessing);
  if (!node) return;
  // Clears what the previous update left, as finish() does not reset this box.
  s->setShapeBBox(BBox());
  // The root is not reached through a walk-on handler, so it is marked by hand; a path leading
  // back to it is then refused.
  s->firstWalk(node);
  getGraphTraversal()->traverse(node);
  // Must come after the traversal, because it invalidates the pointers that getBBox() gave out.
  s->finish();
}

// --- Visitors ---------------------------------------------------------------

BBoxUpdaterCoreVisitor::BBoxUpdaterCoreVisitor() {
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<Scene, LeaveFunction>(&leaveScene));
}

// The general answer is not to descend; the entries for groups, geometry and shapes answer with
// firstWalk() instead.
bool BBoxUpdaterCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode*) { return false; }

void BBoxUpdaterCoreVisitor::leaveScene(X3DAbstractNode* node) { leaveUnion<Scene>(node); }

BBoxUpdaterGeometry3DVisitor::BBoxUpdaterGeometry3DVisitor() {
  define(makeTypedEntry<Box, EnterFunction>(&enterBox));
  define(makeTypedEntry<Cone, EnterFunction>(&enterCone));
  define(makeTypedEntry<Cylinder, EnterFunction>(&enterCylinder));
  define(makeTypedEntry<Sphere, EnterFunction>(&enterSphere));
}

void BBoxUpdaterGeometry3DVisitor::enterBox(X3DAbstractNode* node) {
  enterPrimitive(node, static_cast<Box*>(node)->getSize());
}

void BBoxUpdaterGeometry3DVisitor::enterCone(X3DAbstractNode* node) {
  auto* cone = static_cast<Cone*>(node);
  // The box needs full extents while the node gives a radius: bottom radius 1 and height 2 make a
  // size of (2, 2, 2).
  const float diameter = 2 * cone->getBottomRadius();
  enterPrimitive(node, SFVec3f(diameter, cone->getHeight(), diameter));
}

void BBoxUpdaterGeometry3DVisitor::enterCylinder(X3DAbstractNode* node) {
  auto* cylinder = static_cast<Cylinder*>(node);
  const float diameter = 2 * cylinder->getRadius();
  enterPrimitive(node, SFVec3f(diameter, cylinder->getHeight(), diameter));
}

void BBoxUpdaterGeometry3DVisitor::enterSphere(X3DAbstractNode* node) {
  const float diameter = 2 * static_cast<Sphere*>(node)->getRadius();
  enterPrimitive(node, SFVec3f(diameter, diameter, diameter));
}

BBoxUpdaterGroupingVisitor::BBoxUpdaterGroupingVisitor() {
  define(makeTypedEntry<StaticGroup, WalkOnFunction>(&walkOnStaticGroup));
  define(makeTypedEntry<X3DGroupingNode, WalkOnFunction>(&walkOnX3DGroupingNode));
  define(makeTypedEntry<StaticGroup, LeaveFunction>(&leaveStaticGroup));
  define(makeTypedEntry<Group, LeaveFunction>(&leaveGroup));
  define(makeTypedEntry<Transform, LeaveFunction>(&leaveTransform));
  define(makeTypedEntry<Switch, LeaveFunction>(&leaveSwitch));
}

bool BBoxUpdaterGroupingVisitor::walkOnStaticGroup(X3DAbstractNode*, X3DAbstractNode* child) {
  // A child shared by several parents is walked from the first; the later ones use the box it
  // already has.
  return state()->firstWalk(child);
}

bool BBoxUpdaterGroupingVisitor::walkOnX3DGroupingNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

void BBoxUpdaterGroupingVisitor::leaveStaticGroup(X3DAbstractNode* node) {
  BBoxUpdaterStateVariables* s = state();
  // With static processing the group is merged like the others. Without it, the box in its fields
  // is taken as it stands, even if its children have changed.
  if (s->getStaticProcessing()) {
    leaveUnion<StaticGroup>(node);
    return;
  }
  if (s->getBBox(x3d(node))) return;
  auto* group = static_cast<StaticGroup*>(node);
  s->addBBox(x3d(node), BBox(group->getBBoxCenter(), group->getBBoxSize()));
}

void BBoxUpdaterGroupingVisitor::leaveGroup(X3DAbstractNode* node) { leaveUnion<Group>(node); }

void BBoxUpdaterGroupingVisitor::leaveTransform(X3DAbstractNode* node) {
  if (state()->getBBox(x3d(node))) return;
  auto* transform = static_cast<Transform*>(node);
  // The children's union is in local space, while the stored box is the one after the matrix,
  // ready for the parent to merge. A translation of (5, 0, 0) alone moves a union centred on the
  // origin to (5, 0, 0).
  const SFMatrix34f matrix(transform->getTranslation(), transform->getCenter(), transform->getRotation(),
                           transform->getScaleOrientation(), transform->getScale());
  storeBox(node, transform, transformed(unionOf(transform->getChildren()), matrix));
}

// Merges all that getChildren() returns, without testing which child is selected.
void BBoxUpdaterGroupingVisitor::leaveSwitch(X3DAbstractNode* node) { leaveUnion<Switch>(node); }

BBoxUpdaterRenderingVisitor::BBoxUpdaterRenderingVisitor() {
  define(makeTypedEntry<Coordinate, EnterFunction>(&enterCoordinate));
  define(makeTypedEntry<X3DGeometryNode, WalkOnFunction>(&walkOnX3DGeometryNode));
  define(makeTypedEntry<X3DGeometryNode, LeaveFunction>(&leaveX3DGeometryNode));
}

void BBoxUpdaterRenderingVisitor::enterCoordinate(X3DAbstractNode* node) {
  if (knownGeometry(node)) return;
  const MFVec3f& points = static_cast<Coordinate*>(node)->getPoint();
  // All points count, whether or not an index list uses them. An empty list still records an empty
  // box, so the node counts as computed.
  recordGeometry(node, points.empty() ? BBox() : BBox(points));
}

bool BBoxUpdaterRenderingVisitor::walkOnX3DGeometryNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

void BBoxUpdaterRenderingVisitor::leaveX3DGeometryNode(X3DAbstractNode* node) {
  // Primitives got their box on entry; without this test they would be given an empty one, having
  // no Coordinate child.
  if (knownGeometry(node)) return;
  BBoxUpdaterStateVariables* s = state();
  BBox box;
  for (X3DAbstractNode* child : node->getChildList())
    if (dynamic_cast<Coordinate*>(child)) {
      if (const BBox* points = s->getBBox(x3d(child))) box = *points;
      break;
    }
  recordGeometry(node, box);
}

BBoxUpdaterShapeVisitor::BBoxUpdaterShapeVisitor() {
  define(makeTypedEntry<X3DShapeNode, WalkOnFunction>(&walkOnX3DShapeNode));
  define(makeTypedEntry<Shape, LeaveFunction>(&leaveShape));
}

bool BBoxUpdaterShapeVisitor::walkOnX3DShapeNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

void BBoxUpdaterShapeVisitor::leaveShape(X3DAbstractNode* node) {
  BBoxUpdaterStateVariables* s = state();
  if (s->getBBox(x3d(node))) return;
  auto* shape = static_cast<Shape*>(node);
  BBox box;
  // Looked up by node, since the geometry met last may belong to another shape. Without geometry,
  // or without a record for it, the box stays empty.
  if (X3DNode* geometry = shape->getGeometry())
    if (const BBox* known = s->getBBox(geometry)) box = *known;
  // Set even when empty, so that a shape without geometry does not leave an earlier shape's box
  // behind.
  s->setShapeBBox(box);
  storeBox(node, shape, box);
}

BBoxUpdaterNavigationVisitor::BBoxUpdaterNavigationVisitor() {
  define(makeTypedEntry<Collision, LeaveFunction>(&leaveCollision));
}

void BBoxUpdaterNavigationVisitor::leaveCollision(X3DAbstractNode* node) { leaveUnion<Collision>(node); }

// --- State ------------------------------------------------------------------

// The boxes of one update, in the order computed, and for each node walked
// where its box is (walked = not computed yet).
struct BBoxUpdaterStateVariables::Boxes {
  // Indices into list start at 0, so a negative mark cannot be mistaken for one.
  static constexpr int walked = -2;
  std::deque<BBox> list;  // stable addresses while it grows
  internal::NodeMap<int> where;
};

// Boxes is defined only in this source file, so the code that creates or replaces it has to stay
// below that definition.
BBoxUpdaterStateVariables::BBoxUpdaterStateVariables() : boxes_(new Boxes) {}

BBoxUpdaterStateVariables::~BBoxUpdaterStateVariables() = default;

void BBoxUpdaterStateVariables::finish() {
  // The marks hold for one update: if they were kept, the next one would refuse to walk the same
  // nodes again.
  boxes_.reset(new Boxes);
  mergeList_.clear();
}

// Asking also marks the node: the first call gives true, later ones false until finish(). This
// also ends cycles.
bool BBoxUpdaterStateVariables::firstWalk(const X3DAbstractNode* node) {
  if (boxes_->where.find(node)) return false;
  boxes_->where.set(node, Boxes::walked);
  return true;
}

void BBoxUpdaterStateVariables::addBBox(X3DNode* node, BBox* box) {
  // Takes ownership: the box is deleted on return and a copy is stored. A null box is ignored.
  std::unique_ptr<BBox> owned(box);
  if (owned) addBBox(node, *owned);
}

void BBoxUpdaterStateVariables::addBBox(X3DNode* node, const BBox& box) {
  const int* at = boxes_->where.find(node);
  // A second box replaces the first in place, so pointers given out earlier stay valid and show
  // the new value.
  if (at && *at >= 0) {
    boxes_->list[static_cast<std::size_t>(*at)] = box;
    return;
  }
  boxes_->where.set(node, static_cast<int>(boxes_->list.size()));
  boxes_->list.push_back(box);
}

const BBox* BBoxUpdaterStateVariables::getBBox(X3DNode* node) const {
  const int* at = boxes_->where.find(node);
  // Null both for an unknown node and for one walked but not yet computed.
  return !at || *at < 0 ? nullptr : &boxes_->list[static_cast<std::size_t>(*at)];
}

BBox BBoxUpdaterStateVariables::mergeBBox() {
  bool any = false;
  SFVec3f low, high;
  for (const BBox& box : mergeList_) {
    if (box.isEmpty()) continue;
    const SFVec3f half = 0.5f * box.getSize();
    const SFVec3f from = box.getCenter() - half;
    const SFVec3f to = box.getCenter() + half;
    low = any ? lower(low, from) : from;
    high = any ? upper(high, to) : to;
    any = true;
  }
  // Emptied because the next group to be merged uses the same list.
  mergeList_.clear();
  if (!any) return BBox();
  const SFVec3f center = 0.5f * (low + high);
  // Boxes spanning x from -1 to 1 and from 1 to 5 merge to low -1 and high 5, hence center 2 and
  // size 6.
  return BBox(center, 2.0f * (high - center));
}

}  // namespace Vorlan::X3D
