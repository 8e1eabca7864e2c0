// The GL builder without a context: the GL graph built from X3D graphs made
// here and from the fixture tests/data/gl/build_scene.x3d (see the README
// there): types, X3D references, sharing, updates, the switch's choice,
// unsupported nodes with their lines, the working directory over a build, and
// the release of what was built.

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/BuildSupport.h"
#include "support/Capture.h"
#include "support/TempDir.h"

#include <sys/stat.h>

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

// The line a GL grouping node writes when it is handed null. In the expected logs below it follows
// the missing-implementation line of the child, because the builder still passes the null result
// to the parent. The shape's line after it does the same for geometry.
const std::string nullInGroup = "GL::X3DGroupingNode::addChild : cannot add a NULL node!";
const std::string nullInShape = "GL::X3DShapeNode::addChild : cannot add a NULL node!";

// The logs are compared line by line and in full, so the blank before the exclamation mark is part
// of the expected text.
std::string noGL(const std::string& type) { return "warning: no GL implementation for " + type + " !"; }

std::string fixture(const std::string& name) { return std::string(VORLAN_TEST_DATA_DIR) + "/gl/" + name; }

template <class T>
T* named(T* node, const char* name) {
  // Returns the same pointer with its own static type, so that a node can be created and named
  // inside a larger expression and still be passed on as, say, an X3D::Appearance.
  node->setName(name);
  return node;
}

X3D::Coordinate* points(const MFVec3f& list) {
  auto* coord = new X3D::Coordinate;
  coord->setPoint(list);
  return coord;
}

// A unit square in z = 0 as a face set of one face.
X3D::IndexedFaceSet* square(const char* name = "Quad") {
  // The single face has four corners and is closed by -1. Filled into GL arrays it becomes two
  // triangles: 2 * 3 = 6 indices over 4 shared vertices, the numbers several tests below check.
  // The name reaches the expected texts as "IndexedFaceSet[Quad]".
  auto* faces = named(new X3D::IndexedFaceSet, name);
  faces->setCoord(points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  faces->setCoordIndex({0, 1, 2, 3, -1});
  return faces;
}

X3D::Shape* shapeOf(X3D::X3DGeometryNode* geometry, X3D::Appearance* appearance = nullptr,
                    const char* name = nullptr) {
  // A null argument leaves its part out. Without a name the shape is written as plain "Shape" in
  // the graph texts, since describeGL adds brackets for a non-empty name only.
  auto* shape = new X3D::Shape;
  if (name) shape->setName(name);
  if (geometry) shape->setGeometry(geometry);
  if (appearance) shape->setAppearance(appearance);
  return shape;
}

template <class Group>
Group* groupOf(const char* name, std::initializer_list<X3D::X3DNode*> children) {
  // Children are added in the order of the list, and the expected texts and logs depend on that
  // order. Passing one pointer to several groups is how these tests share a node, as a USE would.
  auto* group = named(new Group, name);
  for (X3D::X3DNode* child : children) group->addChild(child);
  return group;
}

/// The GL nodes made for each X3D node.
std::map<X3D::X3DNode*, std::set<GL::X3DNode*>> glNodesByReference(GL::X3DNode* root) {
  // nodesBelow visits each GL node once however many parents it has, so the size of a set is the
  // number of distinct GL nodes built for one X3D node: 1 when the node is shared, more when every
  // use got its own. An X3D node that got no GL node has no entry, so at() throws for it and the
  // test fails.
  std::map<X3D::X3DNode*, std::set<GL::X3DNode*>> byReference;
  for (X3DAbstractNode* node : nodesBelow(root)) {
    auto* gl = dynamic_cast<GL::X3DNode*>(node);
    if (gl) byReference[gl->getX3DReference()].insert(gl);
  }
  return byReference;
}

// --- Structure --------------------------------------------------------------

TEST(GLBuilder, BuildsTheGLGraphOfATransformedShapeAndFillsItsArrays) {
  // Kept in a variable because the test later asks whether the Coordinate of this face set got a
  // GL node.
  auto* faces = square();
  auto* material = named(new X3D::Material, "Red");
  material->setDiffuseColor(SFColor(1, 0, 0));
  auto* appearance = named(new X3D::Appearance, "Look");
  appearance->setMaterial(material);
  auto* transform = groupOf<X3D::Transform>("Moved", {shapeOf(faces, appearance, "Tile")});
  transform->setTranslation(SFVec3f(1, 2, 3));
  auto* scene = groupOf<X3D::Scene>("World", {transform});
  scene->setFileName("world.x3d");

  // Declared before the log capture and therefore destroyed after it, so the releases at the end
  // of the test run when the capture is already gone.
  BuiltGraphs graphs;
  // Handed to the holder before the build, so that the X3D graph is freed even when an ASSERT
  // leaves the test early.
  graphs.x3d = scene;
  LogCapture log;
  X3D::GLBuilder builder;
  GL::Scene* glScene = builder.build(scene);
  graphs.gl = glScene;

  ASSERT_NE(glScene, nullptr);
  EXPECT_EQ(describeGL(glScene),
            "Scene[World](Transform[Moved](Shape[Tile](Appearance[Look](Material[Red]) IndexedFaceSet[Quad])))");
  EXPECT_EQ(log.lines(), Lines{});
  // Every GL node points back at the X3D node of its name and type; the
  // Coordinate got none.
  for (X3DAbstractNode* node : nodesBelow(glScene)) {
    // The cast relies on the graph holding GL nodes only; any other node would have appeared with
    // a "!" in the text compared above.
    auto* gl = static_cast<GL::X3DNode*>(node);
    ASSERT_NE(gl->getX3DReference(), nullptr);
    EXPECT_EQ(gl->getX3DReference()->getTypeName(), gl->getTypeName());
  }
  // A Coordinate is only a source of points: the face set copies them into its own arrays, so the
  // map has no entry for it.
  EXPECT_EQ(glNodesByReference(glScene).count(faces->getCoord()), 0u);

  // Updated: the file name, the matrix, the material and the triangles.
  EXPECT_EQ(glScene->getFileName(), "world.x3d");
  auto* glTransform = dynamic_cast<GL::Transform*>(glScene->getChildren().front());
  ASSERT_NE(glTransform, nullptr);
  // The matrix is stored column by column, as OpenGL takes it, so elements 12 to 14 are the
  // translation (1, 2, 3) and element 15 is 1.
  EXPECT_EQ(std::vector<float>(glTransform->getTransformMatrix().begin() + 12, glTransform->getTransformMatrix().end()),
            (std::vector<float>{1, 2, 3, 1}));
  auto* glShape = dynamic_cast<GL::Shape*>(glTransform->getChildren().front());
  ASSERT_NE(glShape, nullptr);
  auto* glFaces = dynamic_cast<GL::IndexedFaceSet*>(glShape->getGeometry());
  ASSERT_NE(glFaces, nullptr);
  // The square is split into two triangles, giving 6 indices, while the 4 vertices on the next
  // line are shared between them.
  EXPECT_EQ(glFaces->indexArray().size(), 6u);
  EXPECT_EQ(glFaces->N3F_V3F_vertexArray().size(), 4u);
  auto* glAppearance = dynamic_cast<GL::Appearance*>(glShape->getAppearance());
  ASSERT_NE(glAppearance, nullptr);
  auto* glMaterial = dynamic_cast<GL::Material*>(glAppearance->getMaterial());
  ASSERT_NE(glMaterial, nullptr);
  // The fourth value is the opacity, 1 minus the transparency. The material's transparency was
  // left at its default of 0, so it is 1.
  EXPECT_EQ(glMaterial->getDiffuseColor(), (MFFloat{1, 0, 0, 1}));
}

TEST(GLBuilder, GivesEverySupportedTypeItsGLNode) {
  struct Case {
    // A function and not a node, so that each node is created in its own turn of the loop and
    // belongs to that turn's holder.
    std::function<X3D::X3DNode*()> make;
    // Given separately because it can differ from the X3D type: a Collision becomes a GL Group.
    const char* glType;
    // Something the GL node's update fills, when there is something to see.
    std::function<bool(GL::X3DNode*)> updated;
  };
  // Makes a new Coordinate at each call. Each case's graph is freed at the end of its turn, so a
  // single Coordinate could not serve them all.
  auto coords = [] { return points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); };
  const Case cases[] = {
      {[] { return new X3D::Group; }, "Group", nullptr},
      {[] { return new X3D::StaticGroup; }, "StaticGroup", nullptr},
      {[] { return new X3D::Transform; }, "Transform",
       [](GL::X3DNode* n) { return static_cast<GL::Transform*>(n)->getTransformMatrix()[15] == 1; }},
      {[] { return new X3D::Switch; }, "Switch", nullptr},
      {[] { return new X3D::Collision; }, "Group", nullptr},
      {[] { return new X3D::Shape; }, "Shape", nullptr},
      {[] { return new X3D::Appearance; }, "Appearance", nullptr},
      {[] { return new X3D::Material; }, "Material",
       [](GL::X3DNode* n) { return static_cast<GL::Material*>(n)->getDiffuseColor().size() == 4; }},
      {[] { return new X3D::FillProperties; }, "FillProperties", nullptr},
      {[] { return new X3D::LineProperties; }, "LineProperties", nullptr},
      {[] { return new X3D::Box; }, "Box",
       [](GL::X3DNode* n) { return static_cast<GL::Box*>(n)->getBoxArray() != nullptr; }},
      {[] { return new X3D::Cone; }, "Cone",
       [](GL::X3DNode* n) { return static_cast<GL::Cone*>(n)->getConeArray() != nullptr; }},
      {[] { return new X3D::Cylinder; }, "Cylinder",
       [](GL::X3DNode* n) { return static_cast<GL::Cylinder*>(n)->getCylinderArray() != nullptr; }},
      {[] { return new X3D::Sphere; }, "Sphere",
       [](GL::X3DNode* n) { return static_cast<GL::Sphere*>(n)->getSphereArray() != nullptr; }},
      {[] { return square(); }, "IndexedFaceSet",
       [](GL::X3DNode* n) { return static_cast<GL::IndexedFaceSet*>(n)->indexArray().size() == 6; }},
      {[&] {
         // A TriangleSet takes its points three at a time, so the four points give one whole
         // triangle of 3 vertices and the fourth point is left over.
         auto* set = new X3D::TriangleSet;
         set->setCoord(coords());
         return set;
       },
       "TriangleSet",
       [](GL::X3DNode* n) { return static_cast<GL::TriangleSet*>(n)->N3F_V3F_vertexArray().size() == 3; }},
      {[&] {
         // A fan count of 4 uses all four points in one fan, hence one vertex array. The strip set
         // below works in the same way.
         auto* set = new X3D::TriangleFanSet;
         set->setCoord(coords());
         set->setFanCount({4});
         return set;
       },
       "TriangleFanSet",
       [](GL::X3DNode* n) { return static_cast<GL::TriangleFanSet*>(n)->N3F_V3F_vertexArrayArray().size() == 1; }},
      {[&] {
         auto* set = new X3D::TriangleStripSet;
         set->setCoord(coords());
         set->setStripCount({4});
         return set;
       },
       "TriangleStripSet",
       [](GL::X3DNode* n) { return static_cast<GL::TriangleStripSet*>(n)->N3F_V3F_vertexArrayArray().size() == 1; }},
      {[&] {
         // The index list names three of the four points and ends with -1, so there is one
         // polyline and one index array.
         auto* set = new X3D::IndexedLineSet;
         set->setCoord(coords());
         set->setCoordIndex({0, 1, 2, -1});
         return set;
       },
       "IndexedLineSet",
       [](GL::X3DNode* n) { return static_cast<GL::IndexedLineSet*>(n)->indexArrayArray().size() == 1; }},
      {[&] {
         auto* set = new X3D::PointSet;
         set->setCoord(coords());
         return set;
       },
       "PointSet", [](GL::X3DNode* n) { return static_cast<GL::PointSet*>(n)->V3F_vertexArray().size() == 4; }},
      {[] { return new X3D::Scene; }, "Scene", nullptr},
  };
  // Taken as a baseline because GL nodes that other code holds may be alive already; only the
  // difference counts.
  const int before = liveGLNodes();
  for (const Case& c : cases) {
    BuiltGraphs graphs;
    graphs.x3d = c.make();
    const std::string type = graphs.x3d->getTypeName();
    SCOPED_TRACE(type);
    LogCapture log;
    // The cast selects the overload that takes any node, for the Scene case too, because the
    // holder stores only the abstract type.
    graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(graphs.x3d));
    ASSERT_NE(graphs.gl, nullptr);
    EXPECT_EQ(graphs.gl->getTypeName(), c.glType);
    EXPECT_EQ(graphs.gl->getType()->getSceneGraphName(), "GL");
    EXPECT_EQ(graphs.gl->getX3DReference(), graphs.x3d);
    // The nodes are built alone, so children could come only from property nodes. The sets with a
    // Coordinate show that it is no child in the GL graph.
    EXPECT_EQ(graphs.gl->getChildList().size(), 0u) << "no GL node for a property node";
    if (c.updated) {
      EXPECT_TRUE(c.updated(graphs.gl));
    }
    EXPECT_EQ(log.lines(), Lines{});
  }
  // Each turn's holder has freed its GL graph by now, so a higher count would mean that a build or
  // a release left nodes behind.
  EXPECT_EQ(liveGLNodes(), before);
}

TEST(GLBuilder, BuildsTheFixtureSceneWithItsSharingAndLines) {
  X3D::Loader loader;
  BuiltGraphs graphs;
  auto* scene = loader.load(fixture("build_scene.x3d").c_str(), false);
  graphs.x3d = scene;
  ASSERT_NE(scene, nullptr);
  // The fixture lies in another directory, which the build may enter while it walks the scene. The
  // caller's directory must be current again afterwards.
  const std::string here = currentDirectory();
  LogCapture log;
  X3D::GLBuilder builder;
  GL::Scene* glScene = builder.build(scene);
  graphs.gl = glScene;
  ASSERT_NE(glScene, nullptr);
  EXPECT_EQ(currentDirectory(), here);

  // An "@" marks a node met before: Brick is built under Body and then only referred to under
  // Fixed and Second. Shape[Curve] stands without geometry because its NURBS curve has no GL node.
  EXPECT_EQ(describeGL(glScene),
            "Scene("
            "Transform[Body](Shape[Brick](Appearance[Look](Material[Red] TextureTransform[Shift] LineProperties[Thick] "
            "FillProperties[Hatched]) Box[Cube])) "
            "Group[Kinds](Shape[Square](IndexedFaceSet[Quad]) Shape[Fan](TriangleFanSet[Fans]) "
            "Shape(TriangleSet[Triangles]) Shape(TriangleStripSet[Strips]) Shape(IndexedLineSet[Lines]) "
            "Shape(PointSet[Points]) Shape(Cone[Spike]) Shape(Cylinder[Pipe]) Shape(Sphere[Ball]) Shape[Curve]) "
            "StaticGroup[Fixed](@Shape[Brick]) "
            "Switch[Choice](@Shape[Square] Transform[Second](@Shape[Brick])) "
            "Group[Wall](@Shape[Fan]))");
  // Five unsupported nodes write two lines each, in the order of the walk: first the missing
  // implementation, then the null that the parent refuses. The curve's parent is a shape, so its
  // second line is the shape's.
  EXPECT_EQ(log.lines(), (Lines{noGL("DirectionalLight"), nullInGroup, noGL("PositionInterpolator"), nullInGroup,
                                noGL("NurbsCurve"), nullInShape, noGL("NurbsGroup"), nullInGroup, noGL("Inline"),
                                nullInGroup}));

  // One GL node per X3D node; the shared shape has the three GL parents its
  // X3D node has.
  auto byReference = glNodesByReference(glScene);
  // This holds for the texture transform as well, although such nodes are made anew at every use:
  // its appearance is built once, so there is one use.
  for (const auto& [x3d, gl] : byReference) EXPECT_EQ(gl.size(), 1u) << x3d->getTypeName();
  // at() throws when the X3D node has no GL node, so a missing one ends the test instead of
  // dereferencing an empty set. The three parents counted next are Body, Fixed and Second.
  X3DAbstractNode* brick = *byReference.at(static_cast<X3D::X3DNode*>(findNamed(scene, "Brick"))).begin();
  EXPECT_EQ(brick->getParentCount(), 3);

  // Updated: the switch chose the GL node of its second child, the scene took
  // its file name, the box its size and the fan its triangles.
  auto* choice = dynamic_cast<GL::Switch*>(*byReference.at(static_cast<X3D::X3DNode*>(findNamed(scene, "Choice"))).begin());
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->getChosenChild(), *byReference.at(static_cast<X3D::X3DNode*>(findNamed(scene, "Second"))).begin());
  EXPECT_EQ(glScene->getFileName(), fixture("build_scene.x3d"));
  auto* cube = dynamic_cast<GL::Box*>(*byReference.at(static_cast<X3D::X3DNode*>(findNamed(scene, "Cube"))).begin());
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->getSize(), SFVec3f(1, 2, 3));
  auto* fans =
      dynamic_cast<GL::TriangleFanSet*>(*byReference.at(static_cast<X3D::X3DNode*>(findNamed(scene, "Fans"))).begin());
  ASSERT_NE(fans, nullptr);
  // Must be an ASSERT, because the next line reads element 0.
  ASSERT_EQ(fans->N3F_V3F_vertexArrayArray().size(), 1u);
  EXPECT_EQ(fans->N3F_V3F_vertexArrayArray()[0].size(), 4u);
}

TEST(GLBuilder, ACollisionBecomesAGroupWithItsProxyLast) {
  BuiltGraphs graphs;
  // The proxy goes in through the constructor, before the visible child is added. Its last place
  // in the expected text therefore comes from the order of the collision's child list and not from
  // the order of the calls.
  auto* collision = named(new X3D::Collision(true, SFVec3f(0, 0, 0), SFVec3f(-1, -1, -1),
                                             shapeOf(new X3D::Box, nullptr, "Proxy")),
                          "Wall");
  collision->addChild(shapeOf(square(), nullptr, "Seen"));
  graphs.x3d = collision;
  graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(collision));
  EXPECT_EQ(describeGL(graphs.gl), "Group[Wall](Shape[Seen](IndexedFaceSet[Quad]) Shape[Proxy](Box))");
}

// --- Sharing ----------------------------------------------------------------

// A Transform that counts the walks that take its child list, and moves with
// each: a second update would show the second position.
class WalkCountingTransform : public X3D::Transform {
public:
  // Moves the node to x = number of walks before it returns the children. An update that runs
  // after the nth walk thus stores n in the GL matrix, which shows when the update took place.
  X3DAbstractNodeList getChildList() override {
    ++walks;
    setTranslation(SFVec3f(float(walks), 0, 0));
    return X3D::Transform::getChildList();
  }
  int walks = 0;
};

TEST(GLBuilder, ANodeSharedThroughUseIsBuiltWalkedAndUpdatedOnce) {
  auto* below = new WalkCountingTransform;
  below->setName("Below");
  below->addChild(shapeOf(square(), nullptr, "Tile"));
  auto* shared = new WalkCountingTransform;
  shared->setName("Shared");
  shared->addChild(below);
  // Shared is placed under A, under B and directly under Root, which gives the walk three meetings
  // with it.
  auto* root = groupOf<X3D::Group>("Root", {groupOf<X3D::Group>("A", {shared}), groupOf<X3D::Group>("B", {shared}),
                                            shared});
  BuiltGraphs graphs;
  graphs.x3d = root;
  LogCapture log;
  graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(root));

  EXPECT_EQ(describeGL(graphs.gl),
            "Group[Root](Group[A](Transform[Shared](Transform[Below](Shape[Tile](IndexedFaceSet[Quad])))) "
            "Group[B](@Transform[Shared]) @Transform[Shared])");
  EXPECT_EQ(log.lines(), Lines{});
  // The shared node is met three times; what lies below it is walked once.
  EXPECT_EQ(shared->walks, 3);
  // These counts are taken before anything else asks the X3D graph for children. describeGL above
  // walks the GL graph only; a call of nodesBelow on the X3D root would raise them.
  EXPECT_EQ(below->walks, 1);
  // Its GL node has three parents and was updated at its first meeting only.
  auto byReference = glNodesByReference(graphs.gl);
  // Must hold before the first element of the set is dereferenced on the next line.
  ASSERT_EQ(byReference.at(shared).size(), 1u);
  auto* glShared = static_cast<GL::Transform*>(*byReference.at(shared).begin());
  EXPECT_EQ(glShared->getParentCount(), 3);
  // Element 12 is the x translation. The value 1 means the update ran after the first walk had
  // moved the node; 2 or 3 would show an update at a later meeting, and 0 one before the child
  // list was taken.
  EXPECT_EQ(glShared->getTransformMatrix()[12], 1.0f);
}

TEST(GLBuilder, TexturesAndTextureTransformsGetANodeAtEveryUse) {
  // One X3D texture transform in two appearances, and one shared appearance
  // holding an image texture: each appearance gets its own texture transform,
  // the shared appearance one texture node.
  auto* shift = named(new X3D::TextureTransform, "Shift");
  auto* image = named(new X3D::ImageTexture, "Picture");
  image->setUrl(MFString{"missing.jpg"});
  auto* first = named(new X3D::Appearance, "First");
  first->setTextureTransform(shift);
  first->setTexture(image);
  auto* second = named(new X3D::Appearance, "Second");
  second->setTextureTransform(shift);
  // Three shapes but only two appearances: A and C share First, and B uses Second.
  auto* root = groupOf<X3D::Group>(
      "Root", {shapeOf(square("A"), first), shapeOf(square("B"), second), shapeOf(square("C"), first)});
  BuiltGraphs graphs;
  graphs.x3d = root;
  LogCapture log;
  graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(root));

  EXPECT_EQ(describeGL(graphs.gl),
            "Group[Root](Shape(Appearance[First](ImageTexture[Picture] TextureTransform[Shift]) IndexedFaceSet[A]) "
            "Shape(Appearance[Second](TextureTransform[Shift]) IndexedFaceSet[B]) "
            "Shape(@Appearance[First] IndexedFaceSet[C]))");
  auto byReference = glNodesByReference(graphs.gl);
  // Two, not three: a GL texture transform is made each time an appearance is built, and First is
  // built once although two shapes use it.
  EXPECT_EQ(byReference.at(shift).size(), 2u);
  EXPECT_EQ(byReference.at(image).size(), 1u);
  // The one texture node cannot load its image: its lines, for one update.
  EXPECT_EQ(log.lines(), (Lines{"sorry, jpg format not yet supported!", "cannot load the image missing.jpg!"}));
}

TEST(GLBuilder, ASwitchChoosesTheGLNodeOfItsChosenChild) {
  struct Case {
    const char* name;
    int whichChoice;
    const char* chosen;  // the X3D name of the chosen GL child, or null for none
  };
  // whichChoice counts the X3D children: 0 is the light, 1 is One, 2 is Early. The light builds
  // nothing, so the GL switch has only One and Early, at positions 0 and 1. Used directly on the
  // GL children, choice 1 would give Early and choice 0 would give One; the table expects One and
  // none.
  const Case cases[] = {
      {"a child that built no GL node", 0, nullptr},
      {"a child built here", 1, "One"},
      {"a child built before the switch", 2, "Early"},
      {"no choice", -1, nullptr},
      {"past the children", 3, nullptr},
      {"far past the children", 1000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* early = shapeOf(square(), nullptr, "Early");
    auto* choice = groupOf<X3D::Switch>("Choice", {new X3D::PointLight, shapeOf(new X3D::Box, nullptr, "One"), early});
    choice->setWhichChoice(c.whichChoice);
    // Early comes before the switch, so its GL node exists when the switch is reached, and the
    // switch must choose that existing node.
    auto* root = groupOf<X3D::Group>("Root", {early, choice});
    BuiltGraphs graphs;
    graphs.x3d = root;
    LogCapture log;
    graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(root));
    EXPECT_EQ(describeGL(graphs.gl),
              "Group[Root](Shape[Early](IndexedFaceSet[Quad]) Switch[Choice](Shape[One](Box) @Shape[Early]))");
    auto* glSwitch = dynamic_cast<GL::Switch*>(*glNodesByReference(graphs.gl).at(choice).begin());
    ASSERT_NE(glSwitch, nullptr);
    // The GL switch keeps the X3D index unchanged, even where it chooses nothing, as with -1 or
    // 1000.
    EXPECT_EQ(glSwitch->getWhichChoice(), c.whichChoice);
    GL::X3DNode* chosen = glSwitch->getChosenChild();
    if (!c.chosen) {
      EXPECT_EQ(chosen, nullptr);
    } else {
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->getX3DReference()->getName(), c.chosen);
    }
    // The same two lines in every case: a choice outside the children is accepted without a
    // message.
    EXPECT_EQ(log.lines(), (Lines{noGL("PointLight"), nullInGroup}));
  }
}

// --- Unsupported nodes ------------------------------------------------------

// A grouping node of the caller's that the builder does not know: it is
// skipped with everything below it, however supported that is.
class CallerGroup : public X3D::X3DGroupingNode {
public:
  // Gives the class a type name of its own, which is the name the warning prints. The subclasses
  // further down that define none are built like their base class.
  CallerGroup() { defineTypeName(this, "CallerGroup", "Grouping", ""); }
  X3DAbstractNode* clone() const override { return nullptr; }
};

TEST(GLBuilder, UnsupportedNodesAreReportedAndSkippedWithTheirSubtrees) {
  struct Case {
    const char* name;
    std::function<X3D::X3DNode*()> make;  // a root
    // "null" is what describeGL writes when the build returned no root.
    const char* graph;
    Lines log;
  };
  // An unsupported child writes two lines, its own and its parent's complaint about the null. An
  // unsupported root has no parent and writes one. A texture or texture transform as the root
  // gives null without a line.
  const Case cases[] = {
      {"a light in a group",
       [] { return groupOf<X3D::Group>("G", {new X3D::DirectionalLight, shapeOf(new X3D::Sphere, nullptr, "S")}); },
       "Group[G](Shape[S](Sphere))",
       {noGL("DirectionalLight"), nullInGroup}},
      {"an interpolator in a transform",
       [] { return groupOf<X3D::Transform>("T", {new X3D::ScalarInterpolator}); },
       "Transform[T]",
       {noGL("ScalarInterpolator"), nullInGroup}},
      {"NURBS geometry in a shape",
       [] { return shapeOf(new X3D::NurbsCurve, nullptr, "S"); },
       "Shape[S]",
       {noGL("NurbsCurve"), nullInShape}},
      {"a NURBS group with its surfaces: one warning",
       [] {
         // The two surfaces below the group would each write a warning if the walk went into it,
         // so the single expected warning shows that the subtree is not entered.
         auto* nurbs = new X3D::NurbsGroup;
         nurbs->addChild(new X3D::NurbsSurface);
         nurbs->addChild(new X3D::NurbsSurface);
         return groupOf<X3D::Group>("G", {nurbs});
       },
       "Group[G]",
       {noGL("NurbsGroup"), nullInGroup}},
      {"an Inline",
       [] { return groupOf<X3D::Group>("G", {new X3D::Inline}); },
       "Group[G]",
       {noGL("Inline"), nullInGroup}},
      {"a caller's group holding shapes",
       [] {
         // The hidden shape is of a supported kind, so its absence comes from its parent alone.
         // The shape named After shows that the walk goes on with the next sibling.
         auto* group = new CallerGroup;
         group->addChild(shapeOf(square(), nullptr, "Hidden"));
         return groupOf<X3D::Group>("G", {group, shapeOf(new X3D::Box, nullptr, "After")});
       },
       "Group[G](Shape[After](Box))",
       {noGL("CallerGroup"), nullInGroup}},
      {"an unsupported root: one line, nothing built",
       [] { return new X3D::SpotLight; },
       "null",
       {noGL("SpotLight")}},
      {"a texture as the root",
       [] { return new X3D::ImageTexture; },
       "null",
       {}},
      {"a texture transform as the root",
       [] { return new X3D::TextureTransform; },
       "null",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = liveGLNodes();
    {
      // The inner block ends the holder's life, and with it the GL graph, before the live nodes
      // are counted again.
      BuiltGraphs graphs;
      graphs.x3d = c.make();
      LogCapture log;
      graphs.gl = X3D::GLBuilder().build(static_cast<X3D::X3DNode*>(graphs.x3d));
      EXPECT_EQ(describeGL(graphs.gl), c.graph);
      EXPECT_EQ(log.lines(), c.log);
    }
    EXPECT_EQ(liveGLNodes(), before);
  }
}

// --- Builds -----------------------------------------------------------------

TEST(GLBuilder, ANullRootBuildsNothingAndWritesNothing) {
  LogCapture log;
  X3D::GLBuilder builder;
  // The casts choose the overload: a bare nullptr would fit both and not compile.
  EXPECT_EQ(builder.build(static_cast<X3D::X3DNode*>(nullptr)), nullptr);
  EXPECT_EQ(builder.build(static_cast<X3D::Scene*>(nullptr)), nullptr);
  EXPECT_EQ(log.text(), "");
}

TEST(GLBuilder, ABuildOfNullAfterAReleaseNamesNoRoot) {
  X3D::GLBuilderStateVariables* state = X3D::GLBuilderStateVariables::getInstance();
  // Lives to the end of the test, so the shared state has a holder for as long as the test looks
  // at it.
  X3D::GLBuilder builder;
  const std::function<GL::X3DNode*()> nullBuilds[] = {
      [&] { return builder.build(static_cast<X3D::X3DNode*>(nullptr)); },
      [&] { return builder.build(static_cast<X3D::Scene*>(nullptr)); }};
  for (const auto& buildNull : nullBuilds) {
    BuiltGraphs graphs;
    auto* world = groupOf<X3D::Scene>("World", {shapeOf(square())});
    graphs.x3d = world;
    GL::Scene* built = builder.build(world);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(state->getRoot(), built);
    // Freed by hand, and for that reason never stored in graphs.gl, where the holder would free it
    // a second time. From here on `built` must not be dereferenced. The X3D graph stays with the
    // holder.
    MemReleaser::getInstance()->release(built, false);
    LogCapture log;
    // A build of null still begins a new build, and that is what clears the root the state kept
    // from the last one.
    EXPECT_EQ(buildNull(), nullptr);
    EXPECT_EQ(state->getRoot(), nullptr) << "the freed root is named no more";
    EXPECT_EQ(log.text(), "");
  }
  // The one-call scene builds whatever a load read, nothing included: a failed
  // load, which freed the graphs of the one before, leaves no root named.
  SimpleX3DGLScene scene;
  scene.load(fixture("build_scene.x3d").c_str(), false);
  ASSERT_TRUE(scene.isLoaded());
  // Checked first so that the null after the failed load is known to be a change.
  EXPECT_NE(state->getRoot(), nullptr);
  LogCapture log;
  scene.load("missing.x3d", false);
  EXPECT_FALSE(scene.isLoaded());
  EXPECT_EQ(state->getRoot(), nullptr);
}

TEST(GLBuilder, TwoBuildsOfOneGraphGiveTwoIndependentGraphs) {
  auto* shared = shapeOf(square(), nullptr, "Tile");
  auto* scene = groupOf<X3D::Scene>("World", {groupOf<X3D::Group>("A", {shared}), groupOf<X3D::Group>("B", {shared})});
  // Only the first holder gets the X3D graph, since two would free it twice. Locals are destroyed
  // in reverse order, so the second GL graph goes first, then the first GL graph, and the X3D
  // graph that both refer to goes last.
  BuiltGraphs first, second;
  first.x3d = scene;
  X3D::GLBuilder builder;
  first.gl = builder.build(scene);
  second.gl = X3D::GLBuilder().build(scene);
  ASSERT_NE(first.gl, nullptr);
  ASSERT_NE(second.gl, nullptr);
  EXPECT_EQ(describeGL(first.gl), describeGL(second.gl));
  NodeSet firstNodes;
  // Equal texts say nothing about identity, so the nodes themselves are compared: none of the
  // second graph may be in the first.
  for (X3DAbstractNode* node : nodesBelow(first.gl)) firstNodes.insert(node);
  for (X3DAbstractNode* node : nodesBelow(second.gl)) EXPECT_FALSE(firstNodes.contains(node));
  // The root of the last build is the state's until the next one begins.
  EXPECT_EQ(X3D::GLBuilderStateVariables::getInstance()->getRoot(), second.gl);
  // The stack of open nodes is empty after a build, while the root is still kept.
  EXPECT_EQ(X3D::GLBuilderStateVariables::getInstance()->getTop(), nullptr);
}

TEST(GLBuilder, BuildersShareTheirStateAndReleaseItWithTheLast) {
  using State = X3D::GLBuilderStateVariables;
  // Other holders, such as the process-wide builder, may exist already, so the test compares with
  // this number and not with 0.
  const int holds = State::getHoldCount();
  {
    // Held by pointer so that it can end before the second builder, which shows that one builder's
    // end leaves the state to the others.
    auto first = std::make_unique<X3D::GLBuilder>();
    X3D::GLBuilder second;
    EXPECT_EQ(State::getHoldCount(), holds + 2);
    first.reset();
    // The remaining builder works on.
    BuiltGraphs graphs;
    graphs.x3d = shapeOf(new X3D::Box, nullptr, "S");
    graphs.gl = second.build(static_cast<X3D::X3DNode*>(graphs.x3d));
    EXPECT_EQ(describeGL(graphs.gl), "Shape[S](Box)");
  }
  EXPECT_EQ(State::getHoldCount(), holds);
}

TEST(GLBuilder, TheProcessWideInstanceIsOneBuilderThatHoldsTheState) {
  X3D::GLBuilder* shared = X3D::GLBuilder::getInstance();
  EXPECT_EQ(X3D::GLBuilder::getInstance(), shared);
  // At least 1 and not exactly 1, because other builders may be alive as well.
  EXPECT_GE(X3D::GLBuilderStateVariables::getHoldCount(), 1);
  BuiltGraphs graphs;
  graphs.x3d = shapeOf(new X3D::Box, nullptr, "S");
  graphs.gl = shared->build(static_cast<X3D::X3DNode*>(graphs.x3d));
  EXPECT_EQ(describeGL(graphs.gl), "Shape[S](Box)");
}

TEST(GLBuilder, TheReleaserFreesTheGLGraphAndLeavesTheX3DGraph) {
  X3D::Loader loader;
  auto* scene = loader.load(fixture("build_scene.x3d").c_str(), false);
  ASSERT_NE(scene, nullptr);
  // Counted before the build, to compare with the X3D graph after the GL graph has been freed.
  const int x3dNodes = static_cast<int>(nodesBelow(scene).size());
  const int before = liveGLNodes();
  {
    LogCapture log;
    GL::Scene* glScene = X3D::GLBuilder().build(scene);
    ASSERT_NE(glScene, nullptr);
    EXPECT_GT(liveGLNodes(), before);
    // The GL nodes refer to their X3D nodes, but the release must not follow those references. The
    // walk over the X3D graph after this block would otherwise meet freed nodes.
    MemReleaser::getInstance()->release(glScene, false);
  }
  EXPECT_EQ(liveGLNodes(), before);
  EXPECT_EQ(static_cast<int>(nodesBelow(scene).size()), x3dNodes);
  MemReleaser::getInstance()->release(scene, false);
}

// A core visitor of the caller's that makes a GL Group for a Scene.
class GroupForSceneVisitor : public X3D::CoreVisitor {
public:
  // Registers an enter function for X3D::Scene.
  GroupForSceneVisitor() { define(makeTypedEntry<X3D::Scene, EnterFunction>(&enterScene)); }
  static void enterScene(X3DAbstractNode* node) {
    // The function is static and has no builder to ask, so it reaches the build under way through
    // the shared state.
    X3D::GLBuilderStateVariables* s = X3D::GLBuilderStateVariables::getInstance();
    auto* group = new GL::Group;
    group->setX3DReference(static_cast<X3D::X3DNode*>(node));
    // Records which GL node belongs to the X3D node, as later lookups need. The push that follows
    // puts the group on the stack and, being the first of the build, makes it the root.
    s->addCoupleNode(static_cast<X3D::X3DNode*>(node), group);
    s->pushNode(group);
  }
};

TEST(GLBuilder, AScenesBuildThatGivesNoGLSceneIsReleasedAndReported) {
  X3D::GLBuilder builder;
  builder.setComponentVisitor(new GroupForSceneVisitor);
  BuiltGraphs graphs;
  graphs.x3d = new X3D::Scene;
  const int before = liveGLNodes();
  LogCapture log;
  // Asked for any node, the builder hands the group out; asked for a scene, it
  // has no GL scene to give and frees what it built.
  graphs.gl = builder.build(static_cast<X3D::X3DNode*>(graphs.x3d));
  EXPECT_EQ(describeGL(graphs.gl), "Group");
  EXPECT_EQ(builder.build(static_cast<X3D::Scene*>(graphs.x3d)), nullptr);
  EXPECT_EQ(log.lines(), Lines{"X3DGLBuilder::build: the GL root built from a Scene is a Group, not a Scene!"});
  // The one extra node is the group of the first build, which the holder still owns. The group of
  // the second build has been freed.
  EXPECT_EQ(liveGLNodes(), before + 1);
  EXPECT_EQ(X3D::GLBuilderStateVariables::getInstance()->getRoot(), nullptr) << "the freed group is named no more";
}

// --- The working directory --------------------------------------------------

// A group that removes a directory when the walk takes its child list: so a
// test can take the caller's directory away in the middle of a build.
class DirectoryRemovingGroup : public X3D::Group {
public:
  explicit DirectoryRemovingGroup(std::string directory) : directory_(std::move(directory)) {}
  X3DAbstractNodeList getChildList() override {
    // rmdir removes only an empty directory. Its result is ignored, so a later walk that finds the
    // directory gone changes nothing.
    if (!directory_.empty()) ::rmdir(directory_.c_str());
    return X3D::Group::getChildList();
  }

private:
  std::string directory_;
};

// The scene's file need not exist: the tests create at most its directory, and the build uses the
// directory part of the name.
X3D::Scene* sceneFrom(const std::string& fileName, X3D::X3DNode* child = nullptr) {
  auto* scene = new X3D::Scene;
  scene->setFileName(fileName);
  if (child) scene->addChild(child);
  return scene;
}

TEST(GLBuilder, TheSceneDirectoryIsCurrentWhileItIsWalkedAndTheCallersAfter) {
  TempDir dir;
  WorkingDirectoryGuard guard;
  ASSERT_EQ(::mkdir(dir.file("models").c_str(), 0700), 0);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // Read back after the change of directory, so that the expected paths are built on the form in
  // which currentDirectory reports them.
  const std::string here = currentDirectory();

  // Where the walk is when it takes the children of a node below the scene.
  struct Recorder : X3D::Group {
    // The directory has to be noted during the walk, because after the build the caller's is
    // current again and the visit would leave no trace.
    X3DAbstractNodeList getChildList() override {
      seen = currentDirectory();
      return X3D::Group::getChildList();
    }
    std::string seen;
  };
  struct Case {
    const char* fileName;
    std::string expected;
    Lines log;
  };
  // A name without a directory part, or an empty one, causes no move and no message. A directory
  // that cannot be entered is reported, and the scene is then walked from the caller's directory.
  const Case cases[] = {
      {"models/a.x3d", here + "/models", {}},
      {"a.x3d", here, {}},
      {"", here, {}},
      {"missing/a.x3d", here,
       {"GLBuilderCoreVisitor::enterScene: unable to set the current working directory to missing/!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    auto* recorder = new Recorder;
    BuiltGraphs graphs;
    graphs.x3d = sceneFrom(c.fileName, recorder);
    LogCapture log;
    graphs.gl = X3D::GLBuilder().build(static_cast<X3D::Scene*>(graphs.x3d));
    EXPECT_EQ(recorder->seen, c.expected);
    EXPECT_EQ(currentDirectory(), here);
    EXPECT_EQ(log.lines(), c.log);
    // Recorder defines no type name, so the builder treats it as the Group it derives from.
    EXPECT_EQ(describeGL(graphs.gl), "Scene(Group)");
  }
}

TEST(GLBuilder, ADirectoryThatCannotBeSavedIsNeverLeft) {
  TempDir dir;
  WorkingDirectoryGuard guard;
  const std::string gone = dir.file("gone");
  ASSERT_EQ(::mkdir(gone.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(dir.file("models").c_str(), 0700), 0);
  ASSERT_EQ(::chdir(gone.c_str()), 0);
  // The process now stands in a directory that no longer has a path, so the current directory
  // cannot be read. The ASSERT after it makes sure of this condition before the build.
  ASSERT_EQ(::rmdir(gone.c_str()), 0);
  ASSERT_EQ(currentDirectory(), "") << "the working directory can no longer be read";

  BuiltGraphs graphs;
  // The scene's directory exists and its path is absolute, so a move there would succeed. That the
  // process is still in the removed directory at the end shows that no move was tried.
  graphs.x3d = sceneFrom(dir.file("models/a.x3d"), shapeOf(new X3D::Box));
  LogCapture log;
  graphs.gl = X3D::GLBuilder().build(static_cast<X3D::Scene*>(graphs.x3d));
  EXPECT_EQ(describeGL(graphs.gl), "Scene(Shape(Box))");
  EXPECT_EQ(log.lines(), Lines{"GLBuilderStateVariables::init: unable to get current working directory!"});
  // Still in the removed directory: the build did not move to the scene's.
  EXPECT_EQ(currentDirectory(), "");
}

TEST(GLBuilder, ACallersDirectoryRemovedDuringTheBuildIsReported) {
  TempDir dir;
  WorkingDirectoryGuard guard;
  const std::string start = dir.file("start");
  ASSERT_EQ(::mkdir(start.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(dir.file("models").c_str(), 0700), 0);
  ASSERT_EQ(::chdir(start.c_str()), 0);
  // Serves both as the directory to remove and as the path expected in the message.
  const std::string saved = currentDirectory();

  BuiltGraphs graphs;
  // When the walk asks this group for its children, the process is already in models, so the empty
  // start directory can be removed and the way back fails at the end of the build.
  graphs.x3d = sceneFrom(dir.file("models/a.x3d"), new DirectoryRemovingGroup(saved));
  LogCapture log;
  graphs.gl = X3D::GLBuilder().build(static_cast<X3D::Scene*>(graphs.x3d));
  EXPECT_EQ(describeGL(graphs.gl), "Scene(Group)");
  EXPECT_EQ(log.lines(),
            Lines{"GLBuilderStateVariables::finish: unable to set the current working directory to " + saved + "!"});
  // The next build starts afresh.
  log.clear();
  // The failed return left the process outside its starting directory, so the test moves to a
  // known one before it builds again.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  BuiltGraphs again;
  again.x3d = sceneFrom(dir.file("models/b.x3d"));
  again.gl = X3D::GLBuilder().build(static_cast<X3D::Scene*>(again.x3d));
  EXPECT_EQ(describeGL(again.gl), "Scene");
  EXPECT_EQ(currentDirectory(), dir.path());
  EXPECT_EQ(log.lines(), Lines{});
}

// --- The state as a value -----------------------------------------------------

TEST(GLBuilderState, ACopyHoldsTheSameNodesButPutsBackNoDirectory) {
  TempDir dir;
  WorkingDirectoryGuard guard;
  const std::string here = currentDirectory();
  // Plain locals declared before the states, so they outlive every state that points to them. The
  // states only refer to nodes and do not free them.
  X3D::Group source, other;
  GL::Group group, otherGroup;
  X3D::GLBuilderStateVariables state;
  // Saves the current directory, which finish puts back later.
  state.init();
  state.addCoupleNode(&source, &group);
  state.pushNode(&group);
  // The call itself matters: the first one for a node returns true and records it, and each later
  // one returns false. The copy is checked for that record below.
  ASSERT_TRUE(state.firstUpdate(&group));

  X3D::GLBuilderStateVariables copy(state);
  EXPECT_NE(&copy, X3D::GLBuilderStateVariables::findInstance());
  EXPECT_EQ(copy.getRoot(), &group);
  EXPECT_EQ(copy.getTop(), &group);
  EXPECT_EQ(copy.getNode(&source), &group);
  EXPECT_FALSE(copy.firstUpdate(&group)) << "the record of updates is copied";
  EXPECT_TRUE(state.directorySaved());
  EXPECT_FALSE(copy.directorySaved());
  // Each holds its own stack and tables.
  copy.popNode();
  // Changes the copy only. That the original still has its top and does not know `other` shows
  // that the stack and the table are not shared.
  copy.addCoupleNode(&other, &otherGroup);
  EXPECT_EQ(state.getTop(), &group);
  EXPECT_EQ(state.getNode(&other), nullptr);

  X3D::GLBuilderStateVariables assigned;
  // Gives the target a saved directory of its own before the assignment, so that the test can see
  // whether it survives.
  assigned.init();
  assigned = copy;
  // The root is held apart from the stack: the copy's stack was emptied by popNode, so the top is
  // null while the root is still the group.
  EXPECT_EQ(assigned.getRoot(), &group);
  EXPECT_EQ(assigned.getNode(&other), &otherGroup);
  EXPECT_EQ(assigned.getTop(), nullptr);
  EXPECT_TRUE(assigned.directorySaved()) << "assignment keeps the target's own directory";

  // Moves away from the saved directory, since finish could otherwise not be seen to put it back
  // or to leave it alone.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  const std::string elsewhere = currentDirectory();
  copy.finish();
  EXPECT_EQ(currentDirectory(), elsewhere) << "a copy puts no directory back";
  EXPECT_EQ(copy.getRoot(), &group);
  assigned.finish();
  EXPECT_EQ(currentDirectory(), here);
  // assigned.finish has just returned to the saved directory, so the process must leave it again
  // for the last finish to show an effect.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  state.finish();
  EXPECT_EQ(currentDirectory(), here);
}

}  // namespace
