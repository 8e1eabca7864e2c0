// The bounding-box updater on graphs built here and on the bbox_* fixtures of
// tests/data/processors (see its README): primitive and point boxes, unions,
// boxes carried through transforms (against a computation in double written
// here), the empty box, shared nodes, repeated runs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "x3d/processors/ProcessorTestSupport.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;

namespace {

// The size that marks an empty box. It is not the same as size 0, which a box has along an axis on
// which its points agree.
const SFVec3f emptySize(-1, -1, -1);
const SFVec3f origin(0, 0, 0);

// A null geometry gives a Shape with nothing to draw, which the tests of the empty box rely on.
Shape* shapeOf(X3DGeometryNode* geometry) {
  auto* shape = new Shape;
  if (geometry) shape->setGeometry(geometry);
  return shape;
}

Box* box(float x, float y, float z) {
  auto* b = new Box;
  b->setSize(SFVec3f(x, y, z));
  return b;
}

Transform* translated(float x, float y, float z) {
  auto* t = new Transform;
  t->setTranslation(SFVec3f(x, y, z));
  return t;
}

// Sets no indices, so the expected boxes come from the points of the Coordinate alone. Null leaves
// the face set without a Coordinate.
IndexedFaceSet* facesOn(Coordinate* coord) {
  auto* faces = new IndexedFaceSet;
  if (coord) faces->setCoord(coord);
  return faces;
}

// Returns the node with its own type, so that a creation can be named in the middle of an
// expression and still be passed on as a Shape or Transform.
template <class T>
T* named(T* node, const char* name) {
  node->setName(name);
  return node;
}

// Centre and size go into one string, so a single comparison covers six numbers and a failure
// prints both boxes. It suits expected values that come out exactly; results with rounding are
// compared by EXPECT_NEAR instead.
std::string boxText(const X3DBoundedObject* node) {
  return toSFString(node->getBBoxCenter()) + " / " + toSFString(node->getBBoxSize());
}

std::string boxText(const SFVec3f& center, const SFVec3f& size) {
  return toSFString(center) + " / " + toSFString(size);
}

// --- An independent computation, in double ---------------------------------

struct D3 {
  double x, y, z;
};

// Rodrigues' formula: p cos a + (k x p) sin a + k (k . p)(1 - cos a), with k the unit axis. A sign
// of -1 gives the inverse rotation. Turning (1, 0, 0) a quarter about z has dot 0 and cross (0, 1,
// 0), which gives (0, 1, 0).
D3 rotate(const D3& p, const SFRotation& r, double sign) {
  // The axis need not have length 1: the nested test uses (1, 2, 3), of length about 3.74. The
  // factors are widened before multiplying so that the squares are not rounded to float.
  const double n = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  // A zero axis has no direction; dividing by its length would turn the point into NaN, so it
  // counts as no rotation.
  if (n == 0) return p;
  const D3 k{r.x / n, r.y / n, r.z / n};
  const double a = sign * r.angle, c = std::cos(a), s = std::sin(a);
  const double dot = k.x * p.x + k.y * p.y + k.z * p.z;
  const D3 cross{k.y * p.z - k.z * p.y, k.z * p.x - k.x * p.z, k.x * p.y - k.y * p.x};
  return {p.x * c + cross.x * s + k.x * dot * (1 - c), p.y * c + cross.y * s + k.y * dot * (1 - c),
          p.z * c + cross.z * s + k.z * dot * (1 - c)};
}

// P' = T C R SR S -SR -C P, the X3D order.
D3 apply(const Transform& t, D3 p) {
  const SFVec3f& c = t.getCenter();
  // The product is applied from its right end, so the centre is taken off first. With centre (1,
  // 0, 0), scale 2 and no rotation or translation, x = 3 becomes 2, then 4, then 5 once the centre
  // is added back.
  p = {p.x - c.x, p.y - c.y, p.z - c.z};
  // Turning back, scaling and turning forth again makes the scale act along the axes of the scale
  // orientation instead of the coordinate axes.
  p = rotate(p, t.getScaleOrientation(), -1);
  p = {p.x * t.getScale().x, p.y * t.getScale().y, p.z * t.getScale().z};
  p = rotate(p, t.getScaleOrientation(), 1);
  p = rotate(p, t.getRotation(), 1);
  const SFVec3f& tr = t.getTranslation();
  return {p.x + c.x + tr.x, p.y + c.y + tr.y, p.z + c.z + tr.z};
}

struct DBox {
  D3 low, high;
};

// Needs at least one point, since front() of an empty vector is undefined. Starting from the first
// point rather than from zero keeps the origin out of a box that does not contain it.
DBox boxOfPoints(const std::vector<D3>& points) {
  DBox b{points.front(), points.front()};
  for (const D3& p : points) {
    b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
    b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
  }
  return b;
}

// The result is the axis-aligned box around the eight transformed corners. After a rotation it can
// be larger than the box around the transformed contents themselves.
DBox throughTransform(const Transform& t, const DBox& b) {
  std::vector<D3> corners;
  // The three bits of i choose low or high for x, y and z: i = 5 (binary 101) takes high x, low y,
  // high z.
  for (int i = 0; i < 8; ++i)
    corners.push_back(apply(t, {i & 1 ? b.high.x : b.low.x, i & 2 ? b.high.y : b.low.y,
                                i & 4 ? b.high.z : b.low.z}));
  return boxOfPoints(corners);
}

void expectBox(const X3DBoundedObject* node, const DBox& expected, const std::string& what) {
  // The fields are floats, whose spacing near 100 is about 8e-6, so comparing them exactly with
  // doubles would fail on rounding alone.
  const double tolerance = 1e-4;
  const SFVec3f c = node->getBBoxCenter(), s = node->getBBoxSize();
  EXPECT_NEAR(c.x, 0.5 * (expected.low.x + expected.high.x), tolerance) << what;
  EXPECT_NEAR(c.y, 0.5 * (expected.low.y + expected.high.y), tolerance) << what;
  EXPECT_NEAR(c.z, 0.5 * (expected.low.z + expected.high.z), tolerance) << what;
  EXPECT_NEAR(s.x, expected.high.x - expected.low.x, tolerance) << what;
  EXPECT_NEAR(s.y, expected.high.y - expected.low.y, tolerance) << what;
  EXPECT_NEAR(s.z, expected.high.z - expected.low.z, tolerance) << what;
}

}  // namespace

// A Box under a translating Transform and under one turning it a quarter about z.
TEST(BBoxUpdater, ShapesAndTransformsTakeTheBoxOfTheirGeometry) {
  auto* scene = new Scene;
  Transform* moved = translated(10, 0, 0);
  Shape* shape = shapeOf(box(2, 4, 6));
  moved->addChild(shape);
  scene->addChild(moved);
  BBoxUpdater updater;
  updater.update(scene, true);
  EXPECT_EQ(boxText(scene), boxText(SFVec3f(10, 0, 0), SFVec3f(2, 4, 6)));
  EXPECT_EQ(boxText(moved), boxText(SFVec3f(10, 0, 0), SFVec3f(2, 4, 6)));
  EXPECT_EQ(boxText(shape), boxText(origin, SFVec3f(2, 4, 6)));

  // A quarter turn about z swaps the x and y extents, so 2 x 4 x 6 becomes 4 x 2 x 6. The
  // translation is applied after the rotation, which is why the centre stays at x = 10.
  moved->setRotation(SFRotation(0, 0, 1, static_cast<float>(M_PI / 2)));
  updater.update(scene, true);
  // The angle is pi / 2 rounded to float, so its cosine is not exactly 0 and the sizes are
  // compared with a tolerance.
  EXPECT_NEAR(moved->getBBoxSize().x, 4, 1e-5);
  EXPECT_NEAR(moved->getBBoxSize().y, 2, 1e-5);
  EXPECT_NEAR(moved->getBBoxSize().z, 6, 1e-5);
  EXPECT_NEAR(moved->getBBoxCenter().x, 10, 1e-5);
  releaseGraph(scene);
}

TEST(BBoxUpdater, PrimitivesGiveTheirExtentsAboutTheOrigin) {
  auto* cone = new Cone;
  cone->setBottomRadius(1.5f);
  cone->setHeight(4);
  auto* cylinder = new Cylinder;
  cylinder->setRadius(0.25f);
  cylinder->setHeight(3);
  auto* sphere = new Sphere;
  sphere->setRadius(2.5f);
  // The sizes in x and z are diameters, the size in y is the height: a cone of bottom radius 1.5
  // and height 4 spans 3 x 4 x 3. The values are multiples of a quarter, which floats hold
  // exactly, so the texts can be compared.
  const struct {
    X3DGeometryNode* geometry;
    SFVec3f size;
  } cases[] = {{box(1, 2, 3), SFVec3f(1, 2, 3)},
               {cone, SFVec3f(3, 4, 3)},
               {cylinder, SFVec3f(0.5f, 3, 0.5f)},
               {sphere, SFVec3f(5, 5, 5)}};
  BBoxUpdater updater;
  for (const auto& c : cases) {
    Shape* shape = shapeOf(c.geometry);
    updater.update(shape, true);
    EXPECT_EQ(boxText(shape), boxText(origin, c.size)) << c.geometry->getTypeName();
    releaseGraph(shape);
  }
}

// Random points under nested Transforms that use every field, against the
// corners carried through the X3D matrix product computed here in double.
TEST(BBoxUpdater, TransformsEncloseTheCornersOfTheirChildrensBoxes) {
  // The fixed seed makes a failure repeatable. The distribution's algorithm is left to the
  // standard library, so the points may differ between libraries; the expected boxes are computed
  // from whatever points come out.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-20, 20);
  std::vector<D3> points;
  MFVec3f point;
  for (int i = 0; i < 200; ++i) {
    // The order in which the three arguments are evaluated is unspecified. That does no harm,
    // because both lists are filled from the same p.
    SFVec3f p(coordinate(random), coordinate(random), coordinate(random));
    point.push_back(p);
    points.push_back({p.x, p.y, p.z});
  }
  auto* inner = new Transform;
  inner->setTranslation(SFVec3f(1, -2, 3));
  inner->setCenter(SFVec3f(0.5f, 0.5f, -1));
  inner->setRotation(SFRotation(1, 2, 3, 0.7f));
  inner->setScaleOrientation(SFRotation(0, 1, 1, 0.4f));
  // The scale differs between the axes on purpose: with a uniform one, the scale orientation and
  // its inverse would cancel and a mistake in them would go unseen.
  inner->setScale(SFVec3f(2, 0.5f, 1.5f));
  auto* outer = new Transform;
  outer->setTranslation(SFVec3f(-5, 0, 2));
  outer->setRotation(SFRotation(0, 0, 1, -1.1f));
  outer->setScale(SFVec3f(1, 3, 1));
  Shape* shape = shapeOf(facesOn(new Coordinate(point)));
  inner->addChild(shape);
  outer->addChild(inner);

  BBoxUpdater updater;
  updater.update(outer, true);
  const DBox ofPoints = boxOfPoints(points);
  expectBox(shape, ofPoints, "shape");
  // The expectation goes level by level, from box to box, as the boxes nest. Carrying the 200
  // points through both transforms would give a tighter box than the one around the corners of the
  // inner box.
  const DBox ofInner = throughTransform(*inner, ofPoints);
  expectBox(inner, ofInner, "inner");
  expectBox(outer, throughTransform(*outer, ofInner), "outer");
  releaseGraph(outer);
}

// An empty box encloses nothing: it never widens a union, and stays empty
// through a transform. Nothing is carried from the geometry met before.
TEST(BBoxUpdater, EmptyBoxesEncloseNothing) {
  struct Case {
    const char* what;
    // A plain function pointer, to which a lambda without captures converts only if its return
    // type is the same. That is why the lambdas cast their result to X3DNode*.
    X3DNode* (*build)();
    std::string expected;  // of the root
  };
  const std::string empty = boxText(origin, emptySize);
  const Case cases[] = {
      {"a Shape without geometry", [] { return static_cast<X3DNode*>(shapeOf(nullptr)); }, empty},
      {"a face set without Coordinate",
       [] { return static_cast<X3DNode*>(shapeOf(facesOn(nullptr))); }, empty},
      {"a Coordinate without points",
       [] { return static_cast<X3DNode*>(shapeOf(facesOn(new Coordinate))); }, empty},
      {"a Group without bounded children",
       [] {
         auto* g = new Group;
         g->addChild(new DirectionalLight);
         return static_cast<X3DNode*>(g);
       },
       empty},
      {"an empty Group beside a Transform spanning 9 to 11 in x",
       [] {
         auto* g = new Group;
         Transform* t = translated(10, 0, 0);
         t->addChild(shapeOf(box(2, 2, 2)));
         g->addChild(t);
         // Taken as an ordinary box, centre 0 and size -1 would have its low x at 0.5. The union
         // would then run from 0.5 to 11 in place of 9 to 11.
         g->addChild(new Group);
         return static_cast<X3DNode*>(g);
       },
       boxText(SFVec3f(10, 0, 0), SFVec3f(2, 2, 2))},
      {"a moving, scaling Transform around nothing",
       [] {
         Transform* t = translated(5, 6, 7);
         // Multiplying the empty size by this scale would give -3, and the translation would move
         // the centre; the expected box shows neither.
         t->setScale(SFVec3f(3, 3, 3));
         t->addChild(shapeOf(nullptr));
         return static_cast<X3DNode*>(t);
       },
       empty},
      {"a Shape without geometry after a Box shape",
       [] {
         auto* g = new Group;
         Transform* t = translated(0, 0, 0);
         t->addChild(shapeOf(box(8, 8, 8)));
         g->addChild(t);
         Transform* u = translated(-3, 0, 0);
         // If the 8 x 8 x 8 box were still in use here, it would land at x -7 to 1 and widen the
         // group from 8 to 11.
         u->addChild(shapeOf(nullptr));
         g->addChild(u);
         return static_cast<X3DNode*>(g);
       },
       boxText(origin, SFVec3f(8, 8, 8))},
  };
  BBoxUpdater updater;
  for (const Case& c : cases) {
    X3DNode* root = c.build();
    updater.update(root, true);
    EXPECT_EQ(boxText(dynamic_cast<X3DBoundedObject*>(root)), c.expected) << c.what;
    releaseGraph(root);
  }
}

// Nothing from a run reaches the next: a Shape updated alone after a run whose
// last geometry was a Box gets the empty box.
TEST(BBoxUpdater, NothingIsCarriedBetweenRuns) {
  Shape* boxed = shapeOf(box(3, 3, 3));
  Shape* bare = shapeOf(nullptr);
  // A size that no run would compute, so the check shows that the empty box is written and not
  // merely that the field was never touched.
  bare->setBBoxSize(SFVec3f(7, 7, 7));
  BBoxUpdater updater;
  updater.update(boxed, true);
  updater.update(bare, true);
  EXPECT_EQ(boxText(bare), boxText(origin, emptySize));
  releaseGraph(boxed);
  releaseGraph(bare);
}

TEST(BBoxUpdater, SwitchMergesAllItsChildrenAndCollisionNotItsProxy) {
  auto* choice = new Switch;
  Transform* left = translated(-10, 0, 0);
  left->addChild(shapeOf(box(2, 2, 2)));
  Transform* right = translated(10, 0, 0);
  right->addChild(shapeOf(box(2, 2, 2)));
  choice->addChild(left);
  choice->addChild(right);
  // Selects the right child only, yet the expected box runs from -11 to 11: the choice has no
  // influence on the box.
  choice->setWhichChoice(1);

  auto* collision = new Collision;
  collision->addChild(shapeOf(box(1, 1, 1)));
  Transform* far = translated(100, 0, 0);
  far->addChild(shapeOf(box(1, 1, 1)));
  // Merging the proxy would stretch the collision's box in x from -0.5 to 100.5, and with it the
  // box of the scene.
  collision->setProxy(far);

  auto* scene = new Scene;
  scene->addChild(choice);
  scene->addChild(collision);
  BBoxUpdater updater;
  updater.update(scene, true);
  EXPECT_EQ(boxText(choice), boxText(origin, SFVec3f(22, 2, 2)));
  EXPECT_EQ(boxText(collision), boxText(origin, SFVec3f(1, 1, 1)));
  EXPECT_EQ(boxText(far), boxText(SFVec3f(100, 0, 0), SFVec3f(1, 1, 1)));  // computed all the same
  EXPECT_EQ(boxText(scene), boxText(origin, SFVec3f(22, 2, 2)));
  releaseGraph(scene);
}

TEST(BBoxUpdater, AStaticGroupKeepsItsDeclaredBoxWithoutStaticProcessing) {
  auto* group = new StaticGroup;
  // The declared box matches nothing inside the group, so the checks can tell a kept box from a
  // computed one.
  group->setBBoxCenter(SFVec3f(1, 1, 1));
  group->setBBoxSize(SFVec3f(50, 50, 50));
  Transform* moved = translated(0, 3, 0);
  moved->addChild(shapeOf(box(2, 2, 2)));
  group->addChild(moved);
  auto* scene = new Scene;
  scene->addChild(group);

  BBoxUpdater updater;
  // With false, the declared box is what the scene above the group receives too.
  updater.update(scene, false);
  EXPECT_EQ(boxText(group), boxText(SFVec3f(1, 1, 1), SFVec3f(50, 50, 50)));
  EXPECT_EQ(boxText(moved), boxText(SFVec3f(0, 3, 0), SFVec3f(2, 2, 2)));  // children still computed
  EXPECT_EQ(boxText(scene), boxText(SFVec3f(1, 1, 1), SFVec3f(50, 50, 50)));

  // This run has to come second, because it replaces the declared centre and size with the
  // computed ones.
  updater.update(scene, true);
  EXPECT_EQ(boxText(group), boxText(SFVec3f(0, 3, 0), SFVec3f(2, 2, 2)));
  EXPECT_EQ(boxText(scene), boxText(SFVec3f(0, 3, 0), SFVec3f(2, 2, 2)));
  releaseGraph(scene);
}

// A Box used by two Shapes, with a Sphere met in between, and a Coordinate
// shared by two face sets: each user gets the shared node's box.
TEST(BBoxUpdater, SharedGeometryGivesEveryUserItsBox) {
  Box* shared = box(4, 4, 4);
  auto* sphere = new Sphere;
  sphere->setRadius(10);
  auto* points = new Coordinate(MFVec3f{SFVec3f(0, 0, 0), SFVec3f(1, 2, 3)});
  Shape* first = shapeOf(shared);
  // The sphere sits between the two users of the Box: a second Shape that took the box of the
  // geometry met last would get size 20 instead of 4.
  Shape* middle = shapeOf(sphere);
  Shape* second = shapeOf(shared);
  Shape* facesA = shapeOf(facesOn(points));
  Shape* facesB = shapeOf(facesOn(points));
  auto* group = new Group;
  for (Shape* s : {first, middle, second, facesA, facesB}) group->addChild(s);

  BBoxUpdater updater;
  updater.update(group, true);
  EXPECT_EQ(boxText(first), boxText(origin, SFVec3f(4, 4, 4)));
  EXPECT_EQ(boxText(second), boxText(origin, SFVec3f(4, 4, 4)));
  EXPECT_EQ(boxText(facesA), boxText(SFVec3f(0.5f, 1, 1.5f), SFVec3f(1, 2, 3)));
  EXPECT_EQ(boxText(facesB), boxText(SFVec3f(0.5f, 1, 1.5f), SFVec3f(1, 2, 3)));
  // The sphere reaches 10 from the origin on each axis and so contains the Box, which reaches 2,
  // and the points, which go no further than 3.
  EXPECT_EQ(boxText(group), boxText(origin, SFVec3f(20, 20, 20)));
  releaseGraph(group);
}

// Thirty levels, each holding the level below twice (moved apart by a power
// of two): 2^30 paths, one node each. The box of each level follows.
TEST(BBoxUpdater, NestedSharingIsComputedOncePerNode) {
  // Visiting the lowest Shape once per path would mean about 1.07e9 visits, so the test ends in
  // reasonable time only if a shared node's box is reused.
  const int levels = 30;
  X3DNode* below = shapeOf(box(1, 1, 1));
  std::vector<Group*> groups;
  for (int level = 0; level < levels; ++level) {
    auto* group = new Group;
    // Doubling the step leaves the reach easy to predict. Level 0 moves the Box by 1 and reaches
    // 1.5, level 1 adds 2 and reaches 3.5, level 2 adds 4 and reaches 7.5.
    const float step = std::ldexp(1.0f, level);
    Transform* a = translated(-step, 0, 0);
    Transform* b = translated(step, 0, 0);
    a->addChild(below);
    b->addChild(below);
    group->addChild(a);
    group->addChild(b);
    groups.push_back(group);
    below = group;
  }
  BBoxUpdater updater;
  updater.update(below, true);
  for (int level = 0; level < levels; ++level) {
    // Level k reaches 2^(k+1) - 1 from the origin, plus half the Box.
    const double half = std::ldexp(1.0, level + 1) - 0.5;
    const SFVec3f& size = groups[level]->getBBoxSize();
    // The tolerance grows with the size because floats hold about seven digits. At level 29 the
    // exact size is 2147483647, and the nearest float is 2147483648.
    EXPECT_NEAR(size.x, 2 * half, 2 * half * 1e-6) << level;
    EXPECT_EQ(size.y, 1) << level;
    EXPECT_NEAR(groups[level]->getBBoxCenter().x, 0, half * 1e-6) << level;
  }
  releaseGraph(below);
}

TEST(BBoxUpdater, RunningTwiceGivesTheSameFieldsAndAddsNoHistory) {
  Scene* scene = loadFixture("bbox_scene.x3d");
  ASSERT_TRUE(scene);
  // Counted before the first run, so an entry added by either run would show.
  const std::size_t entries = scene->getProcessHistory().getProcessMap().size();
  BBoxUpdater updater;
  updater.update(scene, true);
  const std::string once = describeBoxes(scene);
  // This run starts from the fields that the first one wrote; a result that fed on them would
  // differ from the text kept above.
  updater.update(scene, true);
  EXPECT_EQ(describeBoxes(scene), once);
  EXPECT_EQ(scene->getProcessHistory().getProcessMap().size(), entries);
  releaseGraph(scene);
}

// The fixture's named nodes against boxes worked out by hand (see the README).
TEST(BBoxUpdater, ComputesTheBoxesOfAFile) {
  Scene* scene = loadFixture("bbox_scene.x3d");
  ASSERT_TRUE(scene);
  // Runs on the process-wide updater, which other tests may have used before; the expected boxes
  // do not depend on that.
  BBoxUpdater::getInstance()->update(scene, true);
  const struct {
    const char* name;
    SFVec3f center, size;
  } cases[] = {
      {"Wall", SFVec3f(0, 1, 0), SFVec3f(4, 2, 0.5f)},
      {"Left", SFVec3f(-5, 1, 0), SFVec3f(4, 2, 0.5f)},
      {"Right", SFVec3f(5, 1, 0), SFVec3f(0.5f, 2, 4)},
      {"Roof", SFVec3f(0, 4, 0), SFVec3f(2, 2, 2)},
      {"RoofShape", SFVec3f(0, 0, 0), SFVec3f(2, 2, 2)},
      {"Points", SFVec3f(1, 2, -1), SFVec3f(2, 2, 2)},
      {"NoPoints", SFVec3f(0, 0, 0), emptySize},
      {"Declared", SFVec3f(9, 9, 9), SFVec3f(1, 1, 1)},
      {"Bumper", SFVec3f(0, 0, 0), SFVec3f(1, 1, 1)},
  };
  for (const auto& c : cases) {
    // The cast gives null for a null pointer as well as for a node without a box, and the
    // assertion stops the test before either is used.
    auto* node = dynamic_cast<X3DBoundedObject*>(findNamed(scene, c.name));
    ASSERT_TRUE(node) << c.name;
    EXPECT_EQ(boxText(node), boxText(c.center, c.size)) << c.name;
  }
  // From the left wall (x -7) to the far corner of the Inline's declared box
  // (9.5 9.5 9.5), down to the Collision's Box (y -0.5) and back to the points
  // (z -2).
  EXPECT_EQ(boxText(scene), boxText(SFVec3f(1.25f, 4.5f, 3.75f), SFVec3f(16.5f, 10, 11.5f)));
  releaseGraph(scene);
}

// Boxes are computed in double: what overflows a float field becomes the
// largest finite value of its sign, and a component that comes out NaN (from
// infinities set in code) leaves the field as it was.
TEST(BBoxUpdater, BoxesStayFinite) {
  // About 3.4e38. The cases are built around values whose sum, product or difference goes beyond
  // it.
  const float top = std::numeric_limits<float>::max();
  struct Case {
    const char* what;
    X3DNode* (*build)();
    const char* probe;  // the named node checked, besides the root
    SFVec3f center, size;
  };
  const Case cases[] = {
      {"points near the float limit",
       [] {
         auto* scene = new Scene;
         // The extent is 6e38, too large for a float, and becomes the largest one; the centre,
         // halfway between the points, is still 0.
         scene->addChild(named(shapeOf(facesOn(new Coordinate(MFVec3f{SFVec3f(-3e38f, 0, 0), SFVec3f(3e38f, 1, 0)}))),
                               "Probe"));
         return static_cast<X3DNode*>(scene);
       },
       "Probe", SFVec3f(0, 0.5f, 0), SFVec3f(top, 1, 0)},
      {"a Box scaled by 1e38",
       [] {
         auto* t = named(new Transform, "Probe");
         // The width comes to 10 * 1e38 = 1e39, which no float holds, while y and z keep their
         // size of 1.
         t->setScale(SFVec3f(1e38f, 1, 1));
         t->addChild(shapeOf(box(10, 1, 1)));
         auto* g = new Group;
         g->addChild(t);
         return static_cast<X3DNode*>(g);
       },
       "Probe", SFVec3f(0, 0, 0), SFVec3f(top, 1, 1)},
      {"a Box moved beyond floats by two translations",
       [] {
         Transform* outer = named(translated(3e38f, 0, 0), "Probe");
         Transform* inner = translated(3e38f, 0, 0);
         // The centre ends at 6e38 and is limited, but the width must survive. Doubles near 6e38
         // are about 7.6e22 apart, so 1e30 is kept well within the tolerance; floats near 3e38 are
         // about 2e31 apart and would lose it.
         inner->addChild(shapeOf(box(1e30f, 1, 1)));
         outer->addChild(inner);
         return static_cast<X3DNode*>(outer);
       },
       "Probe", SFVec3f(top, 0, 0), SFVec3f(1e30f, 1, 1)},
      {"a Sphere of radius 3e38",
       [] {
         auto* sphere = new Sphere;
         sphere->setRadius(3e38f);
         auto* g = new Group;
         g->addChild(named(shapeOf(sphere), "Probe"));
         return static_cast<X3DNode*>(g);
       },
       "Probe", SFVec3f(0, 0, 0), SFVec3f(top, top, top)},
      {"infinities set in code on both sides",
       [] {
         const float inf = std::numeric_limits<float>::infinity();
         Shape* shape = named(shapeOf(facesOn(new Coordinate(MFVec3f{SFVec3f(-inf, 0, 0), SFVec3f(inf, 1, 0)}))),
                              "Probe");
         // Preset values show which components are left alone. The mean of minus and plus infinity
         // is NaN, so x keeps its 7, and its size the 8, while y and z are written as usual:
         // centre 0.5 and 0, size 1 and 0.
         shape->setBBoxCenter(SFVec3f(7, 7, 7));
         shape->setBBoxSize(SFVec3f(8, 8, 8));
         auto* g = new Group;
         g->addChild(shape);
         return static_cast<X3DNode*>(g);
       },
       "Probe", SFVec3f(7, 0.5f, 0), SFVec3f(8, 1, 0)},
  };
  BBoxUpdater updater;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    X3DNode* root = c.build();
    updater.update(root, true);
    auto* probe = dynamic_cast<X3DBoundedObject*>(findNamed(root, c.probe));
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->getBBoxCenter(), c.center) << boxText(probe);
    // A relative tolerance, since the expected sizes run from 1 to 3.4e38; the y and z sizes are
    // compared exactly.
    EXPECT_NEAR(probe->getBBoxSize().x, c.size.x, std::fabs(c.size.x) * 1e-6) << boxText(probe);
    EXPECT_EQ(probe->getBBoxSize().y, c.size.y);
    EXPECT_EQ(probe->getBBoxSize().z, c.size.z);
    // Goes beyond the probe, to the bounded nodes above and below it as well. isfinite turns down
    // infinities and NaN alike.
    forEachNode(root, [](X3DAbstractNode* node) {
      if (auto* bounded = dynamic_cast<X3DBoundedObject*>(node)) {
        const SFVec3f a = bounded->getBBoxCenter(), b = bounded->getBBoxSize();
        EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z) && std::isfinite(b.x) &&
                    std::isfinite(b.y) && std::isfinite(b.z))
            << node->getTypeName() << " " << boxText(bounded);
      }
    });
    releaseGraph(root);
  }
}

// Boxes are appended: a second box for a node is listed after the first,
// which getBBox goes on giving. A copy of the state is a plain value with
// boxes of its own.
TEST(BBoxUpdater, TheStateAppendsBoxesAndACopyIsAPlainValue) {
  BBoxUpdaterStateVariables state;
  // Lives on the stack and serves here only as the key under which boxes are stored.
  Group node;
  state.addBBox(&node, new BBox(SFVec3f(1, 1, 1), SFVec3f(2, 2, 2)));
  state.addBBox(&node, BBox(SFVec3f(5, 5, 5), SFVec3f(1, 1, 1)));
  ASSERT_TRUE(state.getBBox(&node));
  EXPECT_EQ(state.getBBox(&node)->getCenter(), SFVec3f(1, 1, 1));
  state.setStaticProcessing(false);
  state.setShapeBBox(BBox(SFVec3f(3, 3, 3), SFVec3f(1, 1, 1)));
  state.addBBoxToMergeList(BBox(SFVec3f(0, 0, 0), SFVec3f(2, 2, 2)));

  BBoxUpdaterStateVariables copy(state);
  // Ends the original before the copy is looked at: boxes shared between the two would be gone
  // from the copy as well.
  state.finish();
  EXPECT_EQ(state.getBBox(&node), nullptr);
  ASSERT_TRUE(copy.getBBox(&node));
  EXPECT_EQ(copy.getBBox(&node)->getSize(), SFVec3f(2, 2, 2));
  EXPECT_FALSE(copy.getStaticProcessing());
  EXPECT_EQ(copy.getShapeBBox().getCenter(), SFVec3f(3, 3, 3));
  // This call also empties the copy's merge list. The assignment further down therefore hands on
  // an empty list, and the last check gets the empty size.
  EXPECT_EQ(copy.mergeBBox().getSize(), SFVec3f(2, 2, 2));

  BBoxUpdaterStateVariables assigned;
  assigned = copy;
  // Clears the source after the assignment, the same test of separate boxes as for the copy
  // constructor.
  copy.finish();
  ASSERT_TRUE(assigned.getBBox(&node));
  EXPECT_EQ(assigned.getBBox(&node)->getCenter(), SFVec3f(1, 1, 1));
  EXPECT_EQ(assigned.mergeBBox().getSize(), SFVec3f(-1, -1, -1)) << "the copy's merge list was emptied first";
}

TEST(BBoxUpdater, TheProcessWideInstanceIsOneUpdater) {
  BBoxUpdater* first = BBoxUpdater::getInstance();
  EXPECT_EQ(BBoxUpdater::getInstance(), first);
  // Calls through the base class, so that the update is reached by way of the interface and not
  // only through the concrete class.
  X3DBBoxUpdater* updater = first;
  Shape* shape = shapeOf(box(1, 2, 3));
  updater->update(shape, true);
  EXPECT_EQ(boxText(shape), boxText(origin, SFVec3f(1, 2, 3)));
  // A null root is accepted. No check follows, as the call only has to return.
  updater->update(nullptr, true);  // nothing
  releaseGraph(shape);
}
