/*
 * Finds bounding boxes in one depth-first walk: enter callbacks record the boxes of primitives and
 * point lists, and leave callbacks, which run once the children are done, build the boxes of
 * geometries, shapes and groups from them. The callbacks are static, so they share the
 * process-wide state, which maps each node met to its box for the length of one update. Geometry
 * boxes travel upward through that map, but a group reads its children's boxes from their
 * bboxCenter and bboxSize fields, so a child's fields must be written before its parent is left.
 * BBoxUpdater::update brackets the walk: it resets the shape box, marks the root and finally
 * discards the map.
 */
#include <vorlan/x3d/processors/BBoxUpdater.h>

#include <array>
#include <cmath>
#include <deque>

#include <vorlan/core/GraphTraversal.h>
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
#include <vorlan/x3d/processors/internal/Matrix34d.h>

namespace Vorlan::X3D {

namespace {

BBoxUpdaterStateVariables* state() { return BBoxUpdaterStateVariables::getInstance(); }

// An unchecked downcast, so the node passed in must really be an X3DNode.
X3DNode* x3d(X3DAbstractNode* node) { return static_cast<X3DNode*>(node); }

/// The bounds of a box being computed, per axis in double, so that no sum of
/// float coordinates overflows. A point or box holding NaN takes no part.
class Extent {
public:
  void add(double x, double y, double z) {
    if (std::isnan(x) || std::isnan(y) || std::isnan(z)) return;
    const double p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
      // The first point sets both bounds on every axis, whatever low_ and high_ held. That is why
      // any_ changes only after the loop: set inside it, the y and z bounds would be compared with
      // the initial zeros.
      if (!any_ || p[i] < low_[i]) low_[i] = p[i];
      if (!any_ || p[i] > high_[i]) high_[i] = p[i];
    }
    any_ = true;
  }
  /// A box that is not empty, as the interval centre -/+ half its size.
  void add(const BBox& box) {
    // This test has to come before the corners are formed: the empty box, centre 0 and size -1,
    // would give corners 0.5 and -0.5 and so add a unit cube at the origin to the union.
    if (box.isEmpty()) return;
    const SFVec3f c = box.getCenter(), s = box.getSize();
    if (std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z) || std::isnan(s.x) || std::isnan(s.y) ||
        std::isnan(s.z))
      return;
    // The factor 0.5 is a double, so the sums are formed in double. Centre 1 and size 4 on an axis
    // give the corners -1 and 3.
    add(c.x - 0.5 * s.x, c.y - 0.5 * s.y, c.z - 0.5 * s.z);
    add(c.x + 0.5 * s.x, c.y + 0.5 * s.y, c.z + 0.5 * s.z);
  }
  /// centre = (low + high) / 2, size = 2 (high - centre), each narrowed to a
  /// float; nothing added gives the empty box.
  BBox box() const {
    if (!any_) return BBox();
    double center[3], size[3];
    for (int i = 0; i < 3; ++i) {
      // Bounds -1 and 3 give centre 1 and size 4. A single point gives size 0, which is not empty,
      // since only a size below 0 is.
      center[i] = 0.5 * (low_[i] + high_[i]);
      size[i] = 2 * (high_[i] - center[i]);
    }
    return BBox(SFVec3f(narrowed(center[0]), narrowed(center[1]), narrowed(center[2])),
                SFVec3f(narrowed(size[0]), narrowed(size[1]), narrowed(size[2])));
  }

private:
  double low_[3] = {0, 0, 0};
  double high_[3] = {0, 0, 0};
  bool any_ = false;
};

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
  // The shape box may hold another geometry's box by now, so it is set again even though nothing
  // is recomputed.
  if (known) s->setShapeBBox(*known);
  return known;
}

/// A primitive solid centred on the origin.
void enterPrimitive(X3DAbstractNode* node, const SFVec3f& size) {
  if (!knownGeometry(node)) recordGeometry(node, BBox(SFVec3f(0, 0, 0), size));
}

/// Records a bounded node's box and writes it into its fields; a component
/// that came out NaN leaves the field's as it was.
void storeBox(X3DAbstractNode* node, X3DBoundedObject* bounded, const BBox& box) {
  // The state keeps the box as computed, while the fields receive the filtered values. Parents
  // form their unions from the fields, so a component left as it was also counts in the parent's
  // box.
  state()->addBBox(x3d(node), box);
  const SFVec3f c = box.getCenter(), s = box.getSize();
  bounded->setBBoxCenter(finiteVec3f({c.x, c.y, c.z}, bounded->getBBoxCenter()));
  bounded->setBBoxSize(finiteVec3f({s.x, s.y, s.z}, bounded->getBBoxSize()));
}

/// The union of the boxes the bounded children hold.
BBox unionOf(const X3DNodeList& children) {
  BBoxUpdaterStateVariables* s = state();
  // A bounded child whose type has no callback here takes part with whatever its fields declare; a
  // child that is not bounded is skipped. The merge list is filled and emptied within this one
  // call, so the lists of nested groups cannot mix.
  for (X3DNode* child : children)
    if (auto* bounded = dynamic_cast<X3DBoundedObject*>(child))
      s->addBBoxToMergeList(BBox(bounded->getBBoxCenter(), bounded->getBBoxSize()));
  return s->mergeBBox();
}

/// A group takes the union of its children, once per update.
template <class Group>
void leaveUnion(X3DAbstractNode* node) {
  if (state()->getBBox(x3d(node))) return;
  // The cast is unchecked: the template argument must match the type under which the callback was
  // registered.
  auto* group = static_cast<Group*>(node);
  storeBox(node, group, unionOf(group->getChildren()));
}

/// The box enclosing a box carried through a matrix; an empty box stays empty.
/// The eight corners c -/+ h go to M c -/+ the corner's image of h, so per axis
/// the corners reach M c -/+ (|L| h), L the linear part.
BBox transformed(const BBox& box, const Matrix34d& matrix) {
  // Without this return an empty box would become a real one: half sizes of -0.5 give a negative
  // reach, the two corners swap, and Extent would order them into a box of positive size.
  if (box.isEmpty()) return BBox();
  const SFVec3f c = box.getCenter(), s = box.getSize();
  const double h[3] = {0.5 * s.x, 0.5 * s.y, 0.5 * s.z};
  const std::array<double, 3> image = applyToPoint(matrix, c.x, c.y, c.z);
  double reach[3];
  // Elements r, 3 + r and 6 + r form row r of the linear part, as the matrix is stored column by
  // column. For a quarter turn about z and half sizes 2, 1, 1, row 0 is (0, -1, 0) up to rounding
  // and reaches 1, while row 1 is (1, 0, 0) and reaches 2: the x and y sizes change places.
  for (int r = 0; r < 3; ++r)
    reach[r] = std::fabs(matrix[r]) * h[0] + std::fabs(matrix[3 + r]) * h[1] + std::fabs(matrix[6 + r]) * h[2];
  Extent extent;
  // Two opposite corners are enough, as the reach already covers all eight. If any component is
  // NaN, as zero times infinity gives, both corners are dropped and the result is the empty box.
  extent.add(image[0] - reach[0], image[1] - reach[1], image[2] - reach[2]);
  extent.add(image[0] + reach[0], image[1] + reach[1], image[2] + reach[2]);
  return extent.box();
}

/// A primitive's extent along one axis, twice a radius.
float diameter(float radius) { return narrowed(2.0 * radius); }

}  // namespace

// --- Processors -------------------------------------------------------------

X3DBBoxUpdater::~X3DBBoxUpdater() = default;

BBoxUpdater::BBoxUpdater() {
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
  // Set before the null test, so a call with a null node still changes the flag.
  s->setStaticProcessing(staticProcessing);
  if (!node) return;
  // finish() keeps the shape box, so one left from an earlier update has to be cleared here.
  s->setShapeBBox(BBox());
  // The walk-on callbacks mark children only. The root is nobody's child at the start, so it is
  // marked here, and a path leading back to it is not walked again.
  s->firstWalk(node);
  getGraphTraversal()->traverse(node);
  s->finish();
}

// --- Visitors ---------------------------------------------------------------

BBoxUpdaterCoreVisitor::BBoxUpdaterCoreVisitor() {
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<Scene, LeaveFunction>(&leaveScene));
}

// The child is refused without being marked through firstWalk, so it can still be walked when
// reached through another parent whose type is known.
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
  // The radius spans x and z and the height spans y: bottom radius 1 and height 2 give the size 2
  // 2 2. The fields that hide the side or the bottom are not consulted.
  const float across = diameter(cone->getBottomRadius());
  enterPrimitive(node, SFVec3f(across, cone->getHeight(), across));
}

void BBoxUpdaterGeometry3DVisitor::enterCylinder(X3DAbstractNode* node) {
  auto* cylinder = static_cast<Cylinder*>(node);
  const float across = diameter(cylinder->getRadius());
  enterPrimitive(node, SFVec3f(across, cylinder->getHeight(), across));
}

void BBoxUpdaterGeometry3DVisitor::enterSphere(X3DAbstractNode* node) {
  const float across = diameter(static_cast<Sphere*>(node)->getRadius());
  enterPrimitive(node, SFVec3f(across, across, across));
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
  // Asking also marks the child, so a second parent gets false. That parent loses nothing, because
  // the child's fields already hold its box when the union is taken.
  return state()->firstWalk(child);
}

bool BBoxUpdaterGroupingVisitor::walkOnX3DGroupingNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

void BBoxUpdaterGroupingVisitor::leaveStaticGroup(X3DAbstractNode* node) {
  BBoxUpdaterStateVariables* s = state();
  // The flag affects only this group's own box. walkOnStaticGroup does not look at it, so the
  // nodes below are walked and updated either way.
  if (s->getStaticProcessing()) {
    leaveUnion<StaticGroup>(node);
    return;
  }
  if (s->getBBox(x3d(node))) return;
  auto* group = static_cast<StaticGroup*>(node);
  // The declared box goes into the state only and the fields stay untouched. With a declared size
  // of -1 -1 -1 the group is empty and adds nothing to its parent's union.
  s->addBBox(x3d(node), BBox(group->getBBoxCenter(), group->getBBoxSize()));
}

void BBoxUpdaterGroupingVisitor::leaveGroup(X3DAbstractNode* node) { leaveUnion<Group>(node); }

void BBoxUpdaterGroupingVisitor::leaveTransform(X3DAbstractNode* node) {
  if (state()->getBBox(x3d(node))) return;
  auto* transform = static_cast<Transform*>(node);
  const Matrix34d matrix = transformMatrix(transform->getTranslation(), transform->getCenter(),
                                           transform->getRotation(), transform->getScaleOrientation(),
                                           transform->getScale());
  // The children's union is in local coordinates and is carried over before storing, so the parent
  // can merge it directly. A union centred at 0 with size 2, under scale 2 and translation 5 along
  // x, is stored with centre 5 0 0 and size 4.
  storeBox(node, transform, transformed(unionOf(transform->getChildren()), matrix));
}

void BBoxUpdaterGroupingVisitor::leaveSwitch(X3DAbstractNode* node) { leaveUnion<Switch>(node); }

BBoxUpdaterRenderingVisitor::BBoxUpdaterRenderingVisitor() {
  define(makeTypedEntry<Coordinate, EnterFunction>(&enterCoordinate));
  define(makeTypedEntry<X3DGeometryNode, WalkOnFunction>(&walkOnX3DGeometryNode));
  define(makeTypedEntry<X3DGeometryNode, LeaveFunction>(&leaveX3DGeometryNode));
}

void BBoxUpdaterRenderingVisitor::enterCoordinate(X3DAbstractNode* node) {
  if (knownGeometry(node)) return;
  Extent extent;
  // Every point counts, including those that no index of the geometry refers to.
  for (const SFVec3f& p : static_cast<Coordinate*>(node)->getPoint()) extent.add(p.x, p.y, p.z);
  recordGeometry(node, extent.box());
}

bool BBoxUpdaterRenderingVisitor::walkOnX3DGeometryNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

void BBoxUpdaterRenderingVisitor::leaveX3DGeometryNode(X3DAbstractNode* node) {
  // A geometry whose box was recorded on entry, such as a Sphere, keeps it. Going on would make
  // the empty box the shape box, as it has no Coordinate child.
  if (knownGeometry(node)) return;
  BBoxUpdaterStateVariables* s = state();
  BBox box;
  for (X3DAbstractNode* child : node->getChildList())
    if (dynamic_cast<Coordinate*>(child)) {
      // The box is looked up by node and not taken from the shape box: a Coordinate shared with an
      // earlier geometry is not entered again, so the shape box may belong to something else. The
      // first Coordinate found ends the search.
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
  if (X3DNode* geometry = shape->getGeometry())
    if (const BBox* known = s->getBBox(geometry)) box = *known;
  // Brings the shape box into line with this shape when its geometry was walked under another
  // shape, or when it has none.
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
  // A node has one of three states in the map: absent when not met, negative when walked without a
  // box, and otherwise the index of its box in the list, starting at 0.
  static constexpr int walked = -2;
  std::deque<BBox> list;  // stable addresses while it grows
  internal::NodeMap<int> where;
};

BBoxUpdaterStateVariables::BBoxUpdaterStateVariables() : boxes_(new Boxes) {}

// The boxes are copied deeply, so the two states do not affect each other. The map holds indices
// and not pointers, so it fits the copied list unchanged.
BBoxUpdaterStateVariables::BBoxUpdaterStateVariables(const BBoxUpdaterStateVariables& other)
    : StateVariables(other),
      ProcessWide<BBoxUpdaterStateVariables>(other),
      staticProcessing_(other.staticProcessing_),
      shapeBox_(other.shapeBox_),
      boxes_(new Boxes(*other.boxes_)),
      mergeList_(other.mergeList_) {}

BBoxUpdaterStateVariables& BBoxUpdaterStateVariables::operator=(const BBoxUpdaterStateVariables& other) {
  if (this == &other) return *this;
  staticProcessing_ = other.staticProcessing_;
  shapeBox_ = other.shapeBox_;
  *boxes_ = *other.boxes_;
  mergeList_ = other.mergeList_;
  return *this;
}

BBoxUpdaterStateVariables::~BBoxUpdaterStateVariables() = default;

void BBoxUpdaterStateVariables::finish() {
  // A fresh object replaces the old one, so pointers obtained from getBBox are invalid from here
  // on. boxes_ is never left null, which the other methods rely on.
  boxes_.reset(new Boxes);
  mergeList_.clear();
}

bool BBoxUpdaterStateVariables::firstWalk(const X3DAbstractNode* node) {
  // Any entry counts as met, whether it is the walked mark or the index of a box.
  if (boxes_->where.find(node)) return false;
  boxes_->where.set(node, Boxes::walked);
  return true;
}

void BBoxUpdaterStateVariables::addBBox(X3DNode* node, BBox* box) {
  // Ownership is taken first, so the box is freed on every path; a null box adds nothing.
  std::unique_ptr<BBox> owned(box);
  if (owned) addBBox(node, *owned);
}

void BBoxUpdaterStateVariables::addBBox(X3DNode* node, const BBox& box) {
  const int* at = boxes_->where.find(node);
  // The index is the list's size before the append, so it names the element pushed next. A node
  // that already has a box keeps its index, and the later box is listed without being found.
  if (!at || *at < 0) boxes_->where.set(node, static_cast<int>(boxes_->list.size()));
  boxes_->list.push_back(box);
}

const BBox* BBoxUpdaterStateVariables::getBBox(X3DNode* node) const {
  const int* at = boxes_->where.find(node);
  return !at || *at < 0 ? nullptr : &boxes_->list[static_cast<std::size_t>(*at)];
}

BBox BBoxUpdaterStateVariables::mergeBBox() {
  Extent extent;
  for (const BBox& box : mergeList_) extent.add(box);
  // Emptied here so that the next union starts afresh. Boxes with centres 0 and 4 and size 2 on an
  // axis span -1 to 5 and merge to centre 2, size 6.
  mergeList_.clear();
  return extent.box();
}

}  // namespace Vorlan::X3D
