// The world-coordinate translator on the fixtures of tests/data/processors (see
// its README) and on graphs built here: world positions against an independent
// computation, one node per context, places kept, history only for scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "x3d/processors/ReaderTestSupport.h"
#include "x3d/processors/WorldTestSupport.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;

namespace {

std::vector<float> flat(const MFVec3f& values) {
  std::vector<float> out;
  for (const SFVec3f& v : values) out.insert(out.end(), {v.x, v.y, v.z});
  return out;
}

void expectNear(const MFVec3f& actual, const std::vector<float>& expected) {
  std::vector<float> values = flat(actual);
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5) << "value " << i;
}

std::size_t historySize(Scene* scene) { return scene->getProcessHistory().getProcessMap().size(); }

/// A Shape around a face set holding these property nodes (the Normal may be null).
Shape* faceShape(Coordinate* coordinate, Normal* normal = nullptr) {
  auto* set = new IndexedFaceSet;
  set->setCoord(coordinate);
  if (normal) set->setNormal(normal);
  auto* shape = new Shape;
  shape->setGeometry(set);
  return shape;
}

}  // namespace

// Every path from the root shows the same points and normals before and after,
// and no Transform is left: each context got nodes of its own, moved once.
TEST(WorldCoordTranslator, KeepsTheWorldViewOfEveryPathAndLeavesNoTransform) {
  for (const char* file : {"world_nested.x3d", "world_shared.x3d", "world_subtree.x3d", "world_places.x3d"}) {
    SCOPED_TRACE(file);
    Scene* scene = loadFixture(file);
    ASSERT_TRUE(scene);
    const WorldView before = worldView(scene);
    ASSERT_FALSE(before.points.empty());
    LogCapture log;
    WorldCoordTranslator().translate(scene);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(countOf<Transform>(scene), 0);
    const WorldView after = worldView(scene);
    EXPECT_TRUE(near(before.points, after.points));
    EXPECT_TRUE(near(before.normals, after.normals));
    releaseGraph(scene);
  }
}

TEST(WorldCoordTranslator, MovesPointsByTheMatricesAboveThem) {
  struct Step {
    SFVec3f translation, center, scale;
    SFRotation rotation, scaleOrientation;
  };
  const SFRotation none(0, 0, 1, 0);
  struct Case {
    const char* what;
    std::vector<Step> transforms;  // outermost first
    std::vector<float> points, expected;
  } cases[] = {
      {"a translation", {{{1, 2, 3}, {0, 0, 0}, {1, 1, 1}, none, none}}, {0, 0, 0, 1, 1, 1}, {1, 2, 3, 2, 3, 4}},
      {"a scale inside a translation",
       {{{1, 0, 0}, {0, 0, 0}, {1, 1, 1}, none, none}, {{0, 0, 0}, {0, 0, 0}, {2, 2, 2}, none, none}},
       {1, 1, 1},
       {3, 2, 2}},
      {"a quarter turn about z around a centre",
       {{{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, SFRotation(0, 0, 1, 1.5707963f), none}},
       {2, 0, 0},
       {1, 1, 0}},
      {"a scale along a turned axis",
       {{{0, 0, 0}, {0, 0, 0}, {2, 1, 1}, none, SFRotation(0, 0, 1, 0.78539816f)}},
       {1, 0, 0, 1, 1, 0},
       {1.5f, 0.5f, 0, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* scene = new Scene;
    X3DNode* holder = scene;
    for (const Step& s : c.transforms) {
      auto* t = new Transform(s.center, s.rotation, s.scale, s.scaleOrientation, s.translation, SFVec3f(0, 0, 0),
                              SFVec3f(-1, -1, -1));
      holder->addChild(t);
      holder = t;
    }
    MFVec3f points;
    for (std::size_t i = 0; i < c.points.size(); i += 3)
      points.push_back(SFVec3f(c.points[i], c.points[i + 1], c.points[i + 2]));
    auto* coordinate = new Coordinate(points);
    auto* set = new IndexedFaceSet;
    set->setCoord(coordinate);
    auto* shape = new Shape;
    shape->setGeometry(set);
    holder->addChild(shape);
    WorldCoordTranslator().translate(scene);
    expectNear(coordinate->getPoint(), c.expected);
    X3DNode* top = scene->getChildren().front();
    EXPECT_EQ(top->getTypeName(), "Group") << "in the Transform's place";
    EXPECT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(historySize(scene), 1u);
    EXPECT_EQ(scene->getProcessHistory().getProcessMap().back().first, "X3D::WorldCoordTranslator");
    releaseGraph(scene);
  }
}

// Normals by the inverse transpose; a mirror flips ccw of the sets it moves
// (once per set, twice mirrored is not mirrored); a singular matrix flattens
// points and leaves normals alone, with one line.
TEST(WorldCoordTranslator, NormalsFollowTheInverseTransposeAndMirrorsFlipCcw) {
  Scene* scene = loadFixture("world_mirror.x3d");
  ASSERT_TRUE(scene);
  auto* mirrored = named<IndexedFaceSet>(scene, "Mirrored");
  auto* triangles = named<TriangleSet>(scene, "MirroredTriangles");
  auto* twice = named<IndexedFaceSet>(scene, "Twice");
  auto* flattened = named<IndexedFaceSet>(scene, "Flattened");
  ASSERT_TRUE(mirrored && triangles && twice && flattened);
  LogCapture log;
  WorldCoordTranslator().translate(scene);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"WorldCoordTranslatorMulRenderingVisitor::enterNormal: singular "
                                                   "matrix, the vectors of a Normal node are left unchanged!"}));
  expectNear(static_cast<Coordinate*>(mirrored->getCoord())->getPoint(), {-1, 0, 0, -2, 0, 0, -1, 1, 0});
  expectNear(static_cast<Normal*>(mirrored->getNormal())->getVector(), {-1, 0, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_FALSE(mirrored->getCcw());
  EXPECT_FALSE(triangles->getCcw());
  EXPECT_FALSE(twice->getCcw()) << "mirrored twice: unchanged";
  expectNear(static_cast<Coordinate*>(twice->getCoord())->getPoint(), {0, 0, -1, -1, 0, -1, 0, 1, -1});
  expectNear(static_cast<Coordinate*>(flattened->getCoord())->getPoint(), {1, 0, 3, 4, 0, 6, 7, 0, 9});
  expectNear(static_cast<Normal*>(flattened->getNormal())->getVector(), {0, 1, 0});
  EXPECT_TRUE(flattened->getCcw());
  releaseGraph(scene);

  // Scaled (1 1 2): (1 0 1) goes to (2 0 1)/sqrt 5, not to (1 0 2)/sqrt 5.
  auto* root = new Transform;
  root->setScale(SFVec3f(1, 1, 2));
  root->setRotation(SFRotation(0, 0, 1, 0));
  auto* normal = new Normal(MFVec3f{SFVec3f(1, 0, 1), SFVec3f(0, 0, 0), SFVec3f(0, 0, 5)});
  auto* set = new IndexedFaceSet;
  set->setNormal(normal);
  auto* shape = new Shape;
  shape->setGeometry(set);
  root->addChild(shape);
  WorldCoordTranslator().translate(root);
  const float s5 = 1 / std::sqrt(5.0f);
  expectNear(normal->getVector(), {2 * s5, 0, s5, 0, 0, 0, 0, 0, 1});
  EXPECT_TRUE(set->getCcw()) << "a set without Coordinate is not baked";
  releaseGraph(root);
}

// The first holder's context keeps the node, the root's context first; every
// further context gets one copy without a name, in the node's place.
TEST(WorldCoordTranslator, ASharedNodeStaysInTheFirstContextAndOthersGetOneCopyEach) {
  Scene* scene = loadFixture("world_shared.x3d");
  ASSERT_TRUE(scene);
  auto* used = named<Shape>(scene, "Used");
  auto* points = named<Coordinate>(scene, "UsedPoints");
  auto* plain = named<Group>(scene, "Plain");
  auto* right = named<Transform>(scene, "Right");
  ASSERT_TRUE(used && points && plain && right);
  const X3DNodeList rightChildren = right->getChildren();
  X3DNode* neighbour = rightChildren.back();
  WorldCoordTranslator().translate(scene);

  EXPECT_EQ(plain->getChildren().front(), used) << "the scene's context keeps the Shape";
  EXPECT_EQ(used->getParentList(), (X3DAbstractNodeList{plain}));
  const X3DNodeList top = scene->getChildren();
  ASSERT_EQ(top.size(), 3u);
  X3DNode* left = top.front();
  X3DNode* rightGroup = *std::next(top.begin());
  ASSERT_EQ(left->getTypeName(), "Group");
  ASSERT_EQ(rightGroup->getTypeName(), "Group");
  EXPECT_EQ(*std::next(top.begin(), 2), plain);

  // Left and Right each hold a copy of their own; inside Right the Shape's
  // Coordinate stays shared with the neighbouring set.
  auto* leftShape = dynamic_cast<Shape*>(left->getChildList().front());
  auto* rightShape = dynamic_cast<Shape*>(rightGroup->getChildList().front());
  ASSERT_TRUE(leftShape && rightShape);
  EXPECT_NE(leftShape, used);
  EXPECT_NE(rightShape, used);
  EXPECT_NE(leftShape, rightShape);
  EXPECT_EQ(leftShape->getName(), "");
  EXPECT_EQ(rightGroup->getChildList().back(), neighbour) << "order kept";
  auto* rightSet = dynamic_cast<IndexedFaceSet*>(rightShape->getGeometry());
  auto* neighbourSet = dynamic_cast<IndexedFaceSet*>(static_cast<Shape*>(neighbour)->getGeometry());
  ASSERT_TRUE(rightSet && neighbourSet);
  EXPECT_EQ(rightSet->getCoord(), neighbourSet->getCoord());
  EXPECT_NE(rightSet->getCoord(), points);
  EXPECT_EQ(rightSet->getCoord()->getParentCount(), 2u);
  expectNear(static_cast<Coordinate*>(rightSet->getCoord())->getPoint(), {5, 0, 0, 6, 0, 0, 5, 2, 0});
  expectNear(points->getPoint(), {0, 0, 0, 1, 0, 0, 0, 1, 0});
  auto* leftSet = dynamic_cast<IndexedFaceSet*>(leftShape->getGeometry());
  ASSERT_TRUE(leftSet);
  expectNear(static_cast<Coordinate*>(leftSet->getCoord())->getPoint(), {-5, 0, 0, -4, 0, 0, -5, 1, 0});
  // The appearance is split with its Shape, one per context.
  EXPECT_NE(leftShape->getAppearance(), used->getAppearance());
  EXPECT_EQ(used->getAppearance()->getParentCount(), 1u);
  releaseGraph(scene);
}

// A Transform shared in one context becomes one Group in every place it had;
// a Switch still chooses it; the Transform is deleted.
TEST(WorldCoordTranslator, ReplacementsTakeEveryPlaceOfTheTransform) {
  Scene* scene = loadFixture("world_places.x3d");
  ASSERT_TRUE(scene);
  auto* choice = named<Switch>(scene, "Choice");
  auto* holder = named<Group>(scene, "Holder");
  auto* mark = named<Shape>(scene, "Mark");
  ASSERT_TRUE(choice && holder && mark);
  const int before = liveX3DNodes();
  WorldCoordTranslator().translate(scene);
  EXPECT_EQ(describe(choice), "Switch#Choice(Group#First Group(Shape#Mark(IndexedFaceSet(Coordinate))) Group#Last)");
  X3DNode* chosen = *std::next(choice->getChildren().begin(), choice->getWhichChoice());
  EXPECT_EQ(chosen->getChildList().front(), mark);
  const X3DNodeList held = holder->getChildren();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held.front(), chosen);
  EXPECT_EQ(held.back(), chosen);
  EXPECT_EQ((*std::next(held.begin()))->getName(), "Middle");
  EXPECT_EQ(chosen->getParentList(), (X3DAbstractNodeList{choice, holder, holder}));
  EXPECT_EQ(mark->getParentList(), (X3DAbstractNodeList{chosen}));
  EXPECT_EQ(liveX3DNodes(), before) << "one Group for one Transform, deleted";
  releaseGraph(scene);
}

// Built in code: a Collision's proxy Transform stays its proxy; a holder with
// a node twice has both places changed.
TEST(WorldCoordTranslator, ACollisionProxyStaysTheProxy) {
  auto* scene = new Scene;
  auto* collision = new Collision;
  auto* drawn = new Transform;
  drawn->setTranslation(SFVec3f(1, 0, 0));
  auto* proxy = new Transform;
  proxy->setTranslation(SFVec3f(0, 1, 0));
  auto* stand = new Shape;
  proxy->addChild(stand);
  drawn->addChild(stand);
  drawn->addChild(stand);
  collision->addChild(drawn);
  collision->setProxy(proxy);
  scene->addChild(collision);
  WorldCoordTranslator().translate(scene);
  ASSERT_EQ(collision->getChildren().size(), 1u);
  X3DNode* drawnGroup = collision->getChildren().front();
  X3DNode* proxyGroup = collision->getProxy();
  ASSERT_TRUE(proxyGroup);
  EXPECT_EQ(drawnGroup->getTypeName(), "Group");
  EXPECT_EQ(proxyGroup->getTypeName(), "Group");
  EXPECT_NE(drawnGroup, proxyGroup);
  const X3DAbstractNodeList twice = drawnGroup->getChildList();
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice.front(), twice.back()) << "one node per context, held twice";
  EXPECT_EQ(proxyGroup->getChildList(), (X3DAbstractNodeList{stand}) ) << "the proxy came first";
  EXPECT_NE(twice.front(), stand);
  releaseGraph(scene);
}

// Handed a Transform: it stays the root, with identity fields, its matrix baked
// below it; no history; a second run changes nothing.
TEST(WorldCoordTranslator, ARootTransformStaysWithIdentityFieldsAndASecondRunChangesNothing) {
  Scene* scene = loadFixture("world_nested.x3d");
  ASSERT_TRUE(scene);
  auto* top = named<Group>(scene, "Top");
  auto* outer = named<Transform>(scene, "Outer");
  auto* below = named<Group>(scene, "Below");
  auto* points = named<Coordinate>(scene, "Points");
  ASSERT_TRUE(top && outer && below && points);
  const WorldView before = worldView(scene);
  WorldCoordTranslator translator;
  translator.translate(outer);
  EXPECT_EQ(historySize(scene), 0u);
  EXPECT_EQ(top->getChildren().front(), outer);
  EXPECT_EQ(outer->getTranslation(), SFVec3f(0, 0, 0));
  EXPECT_EQ(outer->getScale(), SFVec3f(1, 1, 1));
  EXPECT_EQ(outer->getRotation(), SFRotation(0, 0, 1, 0));
  EXPECT_EQ(outer->getCenter(), SFVec3f(0, 0, 0));
  EXPECT_EQ(outer->getScaleOrientation(), SFRotation(0, 0, 1, 0));
  EXPECT_EQ(countOf<Transform>(scene), 1);
  EXPECT_TRUE(near(before.points, worldView(scene).points));
  // Boxes measured in frames baking moved are reset; the one above is kept.
  EXPECT_EQ(below->getBBoxSize(), SFVec3f(-1, -1, -1));
  EXPECT_EQ(below->getBBoxCenter(), SFVec3f(0, 0, 0));
  EXPECT_EQ(top->getBBoxSize(), SFVec3f(4, 4, 4));
  // The primitive stays as it was.
  auto* box = dynamic_cast<Box*>(named<Shape>(scene, "Box")->getGeometry());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->getSize(), SFVec3f(1, 2, 3));

  const MFVec3f once = points->getPoint();
  translator.translate(scene);
  translator.translate(scene);
  EXPECT_EQ(flat(points->getPoint()), flat(once));
  EXPECT_EQ(countOf<Transform>(scene), 0);
  EXPECT_EQ(historySize(scene), 2u);
  releaseGraph(scene);
}

// 20 levels of DEF/USE pairs under one Transform: one context, so nothing is
// copied and the Coordinate is moved once.
TEST(WorldCoordTranslator, NestedDefUseInOneContextStaysShared) {
  Scene* scene = loadFixture("world_defuse.x3d");
  ASSERT_TRUE(scene);
  auto* deep = named<Coordinate>(scene, "Deep");
  ASSERT_TRUE(deep);
  const int before = liveX3DNodes();
  WorldCoordTranslator().translate(scene);
  EXPECT_EQ(liveX3DNodes(), before) << "the Transform became a Group, nothing copied";
  expectNear(deep->getPoint(), {0, 0, -2, 1, 0, -2, 0, 1, -2});
  releaseGraph(scene);
}

// The root handed in counts as a context: a node held by it and under a
// Transform inside it is split; holders outside the graph keep what they hold.
TEST(WorldCoordTranslator, TheNodeHandedInIsAContextAndHoldersOutsideAreLeftAlone) {
  auto* outside = new Group;
  auto* root = new Group;
  auto* t = new Transform;
  t->setTranslation(SFVec3f(0, 0, 1));
  auto* coordinate = new Coordinate(MFVec3f{SFVec3f(1, 1, 1)});
  auto* set = new IndexedFaceSet;
  set->setCoord(coordinate);
  auto* shape = new Shape;
  shape->setGeometry(set);
  root->addChild(shape);
  root->addChild(t);
  t->addChild(shape);
  outside->addChild(shape);
  WorldCoordTranslator().translate(root);
  EXPECT_EQ(root->getChildren().front(), shape);
  EXPECT_EQ(outside->getChildren().front(), shape);
  expectNear(coordinate->getPoint(), {1, 1, 1});
  X3DNode* group = root->getChildren().back();
  ASSERT_EQ(group->getTypeName(), "Group");
  auto* copy = dynamic_cast<Shape*>(group->getChildList().front());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, shape);
  expectNear(static_cast<Coordinate*>(static_cast<IndexedFaceSet*>(copy->getGeometry())->getCoord())->getPoint(),
             {1, 1, 2});
  EXPECT_EQ(shape->getParentList(), (X3DAbstractNodeList{root, outside}));
  releaseGraph(root);
  releaseGraph(outside);
}

// A Transform the graph shares with a holder outside it (a USE of it beside
// the Group translated): inside, a Group takes its place; the holder outside
// keeps the Transform, its fields reset and its children baked, as it keeps
// shared geometry.
TEST(WorldCoordTranslator, AHolderOutsideTheGraphKeepsASharedTransform) {
  auto* scene = new Scene;
  auto* translated = new Group;
  auto* t1 = new Transform;
  t1->setName("T1");
  t1->setTranslation(SFVec3f(1, 2, 3));
  auto* coordinate = new Coordinate(MFVec3f{SFVec3f(0, 0, 0)});
  Shape* shape = faceShape(coordinate);
  t1->addChild(shape);
  auto* inner = new Group;
  inner->addChild(t1);
  translated->addChild(inner);
  translated->addChild(t1);
  scene->addChild(translated);
  scene->addChild(t1);
  WorldCoordTranslator().translate(translated);

  EXPECT_EQ(countOf<Transform>(translated), 0);
  X3DNode* group = translated->getChildren().back();
  ASSERT_EQ(group->getTypeName(), "Group");
  EXPECT_EQ(inner->getChildren().front(), group) << "one Group for every holder inside";
  EXPECT_EQ(group->getChildList(), (X3DAbstractNodeList{shape}));
  EXPECT_EQ(scene->getChildren().back(), t1);
  EXPECT_EQ(t1->getParentList(), (X3DAbstractNodeList{scene}));
  EXPECT_EQ(t1->getChildList(), (X3DAbstractNodeList{shape}));
  EXPECT_EQ(t1->getTranslation(), SFVec3f(0, 0, 0));
  expectNear(coordinate->getPoint(), {1, 2, 3});
  releaseGraph(scene);
}

// A copy that the "Share" pass makes for one context may go on holding an
// original of that context: it is a holder inside the graph, and gets the
// Group. (B's copy of X is made before X is entered, so it holds Y itself.)
TEST(WorldCoordTranslator, ACopyHoldingAnOriginalTransformIsAHolderInside) {
  auto* scene = new Scene;
  auto* a = new Transform;
  a->setTranslation(SFVec3f(1, 0, 0));
  auto* b = new Transform;
  b->setTranslation(SFVec3f(0, 1, 0));
  auto* x = new Group;
  auto* y = new Transform;
  y->setTranslation(SFVec3f(0, 0, 1));
  y->addChild(faceShape(new Coordinate(MFVec3f{SFVec3f(0, 0, 0)})));
  a->addChild(x);  // x is kept in A's context
  b->addChild(y);  // y in B's
  b->addChild(x);
  x->addChild(y);
  scene->addChild(b);
  scene->addChild(a);
  const WorldView before = worldView(scene);
  WorldCoordTranslator().translate(scene);
  EXPECT_EQ(countOf<Transform>(scene), 0);
  EXPECT_TRUE(near(before.points, worldView(scene).points));
  releaseGraph(scene);
}

// Products are taken in double; what overflows a float field becomes the
// largest finite value of its sign, and what comes out NaN (from infinities
// set in code) leaves the field's value as it was.
TEST(WorldCoordTranslator, BakedValuesStayFinite) {
  const float top = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<SFVec3f> scales;  // outermost first
    SFVec3f translation;          // of the innermost
    SFVec3f point, expected;
  } cases[] = {
      {"scale 1e38 over a point at 10", {SFVec3f(1e38f, 1e38f, 1)}, SFVec3f(0, 0, 0), SFVec3f(10, -10, 2),
       SFVec3f(top, -top, 2)},
      {"a product beyond floats brought back by the last scale",
       {SFVec3f(1e38f, 1, 1), SFVec3f(1e38f, 1, 1), SFVec3f(1e-38f, 1, 1)}, SFVec3f(0, 0, 0),
       SFVec3f(1e-30f, 1, 1), SFVec3f(1e8f, 1, 1)},
      {"a translation beyond floats", {SFVec3f(1, 1, 1)}, SFVec3f(3e38f, -3e38f, 0), SFVec3f(3e38f, -3e38f, 0),
       SFVec3f(top, -top, 0)},
      {"an infinity set in code, times 0, stays as it was", {SFVec3f(0, 2, 2)}, SFVec3f(1, 1, 1),
       SFVec3f(inf, 2, 3), SFVec3f(inf, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* root = new Group;
    X3DNode* holder = root;
    for (const SFVec3f& scale : c.scales) {
      auto* t = new Transform;
      t->setScale(scale);
      holder->addChild(t);
      holder = t;
    }
    static_cast<Transform*>(holder)->setTranslation(c.translation);
    auto* coordinate = new Coordinate(MFVec3f{c.point});
    auto* normal = new Normal(MFVec3f{SFVec3f(0, 3, 4)});
    holder->addChild(faceShape(coordinate, normal));
    WorldCoordTranslator().translate(root);
    const SFVec3f moved = coordinate->getPoint().front();
    EXPECT_EQ(std::string(toSFString(moved)), std::string(toSFString(c.expected)));
    for (const SFVec3f& v : normal->getVector())
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << toSFString(v);
    releaseGraph(root);
  }

  // Normals under scales of 1e38, 1e38 and 1e30: the cofactors reach 1e212
  // and the determinant 1e318, beyond even a double; the directions are kept.
  auto* root = new Group;
  X3DNode* holder = root;
  for (float scale : {1e38f, 1e38f, 1e30f}) {
    auto* t = new Transform;
    t->setScale(SFVec3f(scale, scale, 2 * scale));
    holder->addChild(t);
    holder = t;
  }
  auto* normal = new Normal(MFVec3f{SFVec3f(0, 3, 4), SFVec3f(1, 0, 0)});
  holder->addChild(faceShape(new Coordinate, normal));
  WorldCoordTranslator().translate(root);
  const float s = 1 / std::sqrt(9.25f);  // z scaled 8 times more: (0 3 4) goes to (0 3 0.5)
  expectNear(normal->getVector(), {0, 3 * s, 0.5f * s, 1, 0, 0});
  releaseGraph(root);
}

// A copy of the state is a plain value: the same matrices, processed nodes and
// node stack, tables of its own, and none of the Transforms the instance is to
// delete (deleting them from the copy would delete them twice).
TEST(WorldCoordTranslator, AStateCopyIsAPlainValue) {
  WorldCoordTranslator translator;  // holds the instance
  WorldCoordTranslatorStateVariables* s = WorldCoordTranslatorStateVariables::getInstance();
  auto* kept = new Group;
  auto* replaced = new Transform;
  s->begin(kept);
  s->init();
  s->pushMatrix(SFMatrix34f::translation(SFVec3f(1, 2, 3)));
  s->pushProcessedNode(kept);
  s->pushNode(kept);
  s->addReplaced(replaced);

  WorldCoordTranslatorStateVariables copy(*s);
  EXPECT_NE(&copy, s);
  EXPECT_EQ(copy.getMatrix(), SFMatrix34f::translation(SFVec3f(1, 2, 3)));
  EXPECT_TRUE(copy.findProcessedNode(kept));
  EXPECT_EQ(copy.getParent(), kept);
  EXPECT_EQ(copy.getRoot(), kept);
  copy.deleteReplaced();  // nothing of its own
  s->popMatrix();
  s->finish();
  EXPECT_EQ(copy.getMatrix(), SFMatrix34f::translation(SFVec3f(1, 2, 3)));
  EXPECT_TRUE(copy.findProcessedNode(kept));

  WorldCoordTranslatorStateVariables assigned;
  assigned = copy;
  EXPECT_TRUE(assigned.findProcessedNode(kept));
  EXPECT_EQ(assigned.getParent(), kept);
  s->deleteReplaced();  // deletes the Transform, once
  s->end();
  delete kept;
}

// The optional visitor of the "Mul" pass puts an Inline in a Transform in its
// place under the holder it was walked from; that Transform becomes a Group.
TEST(WorldCoordTranslator, TheOptionalInlineVisitorWrapsAnInlineInPlace) {
  LogCapture log;
  WorldCoordTranslator translator;
  translator.setComponentVisitor("Mul", new WorldCoordTranslatorMulCoreVisitor);
  translator.setComponentVisitor("Mul", new WorldCoordTranslatorMulNavigationVisitor);
  auto* scene = new Scene;
  auto* t = new Transform;
  t->setTranslation(SFVec3f(1, 0, 0));
  auto* before = new Group;
  before->setName("Before");
  auto* inlineNode = new Inline;
  scene->addChild(t);
  t->addChild(before);
  t->addChild(inlineNode);
  t->addChild(new Shape);
  translator.translate(scene);
  EXPECT_EQ(describe(scene), "Scene(Group(Group#Before Group(Inline) Shape))");
  EXPECT_EQ(inlineNode->getParentCount(), 1u);
  EXPECT_EQ(log.text(), "");
  releaseGraph(scene);
}

TEST(WorldCoordTranslator, NullDoesNothing) {
  WorldCoordTranslator translator;
  translator.translate(static_cast<X3DNode*>(nullptr));
  translator.translate(static_cast<Scene*>(nullptr));
}
