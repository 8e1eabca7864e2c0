// Every element name of the standard factory: created by name as its own class,
// loaded from an element, written, and the text compared.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/FakeElement.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::FakeElement;

namespace {

// One element name with what is expected of it. A node created by that name is loaded with the
// attributes and must then write exactly the given text, which is empty where the class writes
// nothing back.
struct Row {
  const char* element;
  const char* component;
  // A struct field cannot hold a type, so the class is kept as a pointer to the matching isExactly
  // instance.
  bool (*isExactly)(const X3DNode* node);
  FakeElement::Attributes attributes;
  const char* written;
};

template <class T>
bool isExactly(const X3DNode* node) {
  // typeid of a dereferenced polymorphic pointer gives the dynamic type, so a class derived from T
  // is refused, which a dynamic_cast would let through. The null test comes first because typeid
  // throws on a dereferenced null pointer.
  return node && typeid(*node) == typeid(T);
}

// In the order the creators register them.
const Row rows[] = {
    // Core
    {"Scene", "Core", &isExactly<Scene>, {{"bboxSize", "4 5 6"}}, R"( bboxSize="4 5 6")"},
    // Geometry3D
    {"Box", "Geometry3D", &isExactly<Box>, {{"size", "2 2 2.5"}}, R"( size="2 2 2.5")"},
    {"Cone", "Geometry3D", &isExactly<Cone>, {{"height", "3"}}, R"( height="3")"},
    {"Cylinder", "Geometry3D", &isExactly<Cylinder>, {{"top", "false"}, {"radius", "3"}},
     R"( radius="3" top="FALSE")"},
    {"IndexedFaceSet", "Geometry3D", &isExactly<IndexedFaceSet>,
     {{"coordIndex", "0 1 2"}, {"solid", "false"}, {"ccw", "FALSE"}},
     R"( ccw="FALSE" solid="FALSE" coordIndex="0 1 2 -1")"},
    {"Sphere", "Geometry3D", &isExactly<Sphere>, {{"radius", "-2"}}, R"( radius="-2")"},
    // Grouping
    {"Group", "Grouping", &isExactly<Group>, {{"bboxCenter", "0 1 0"}, {"bboxSize", "2 2 2"}},
     R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    {"StaticGroup", "Grouping", &isExactly<StaticGroup>, {{"bboxCenter", "1 2 3"}},
     R"( bboxCenter="1 2 3")"},
    {"Transform", "Grouping", &isExactly<Transform>, {{"translation", "1 2 3"}, {"scale", "2 2 2"}},
     R"( scale="2 2 2" translation="1 2 3")"},
    {"Switch", "Grouping", &isExactly<Switch>, {{"whichChoice", "1"}}, R"( whichChoice="1")"},
    // Rendering
    {"Color", "Rendering", &isExactly<Color>, {{"color", "1 0 0, 0 1 0"}}, R"( color="1 0 0, 0 1 0")"},
    {"ColorRGBA", "Rendering", &isExactly<ColorRGBA>, {{"color", "1 0 0 0.5"}},
     R"( color="1 0 0 0.5")"},
    {"Coordinate", "Rendering", &isExactly<Coordinate>, {{"point", "0 0 0 1 0 0"}},
     R"( point="0 0 0, 1 0 0")"},
    {"IndexedLineSet", "Rendering", &isExactly<IndexedLineSet>, {{"coordIndex", "0 1 2"}},
     R"( coordIndex="0 1 2 -1")"},
    {"Normal", "Rendering", &isExactly<Normal>, {{"vector", "0 0 1"}}, R"( vector="0 0 1")"},
    {"PointSet", "Rendering", &isExactly<PointSet>, {{"point", "0 0 0"}}, ""},
    {"TriangleFanSet", "Rendering", &isExactly<TriangleFanSet>, {{"fanCount", "3 4"}},
     R"( fanCount="3 4")"},
    {"TriangleSet", "Rendering", &isExactly<TriangleSet>,
     {{"creaseAngle", "1.5"}, {"convex", "false"}, {"solid", "False"}},
     R"( solid="FALSE" convex="FALSE" creaseAngle="1.5")"},
    {"TriangleStripSet", "Rendering", &isExactly<TriangleStripSet>,
     {{"stripCount", "4 4"}, {"normalPerVertex", "FALSE"}},
     R"( normalPerVertex="FALSE" stripCount="4 4")"},
    // Shape: FillProperties and LineProperties with a blank on each side of "=".
    {"Appearance", "Shape", &isExactly<Appearance>, {{"material", "M"}}, ""},
    {"FillProperties", "Shape", &isExactly<FillProperties>, {{"hatchStyle", "3"}, {"fillStyle", "HATCHED"}},
     R"( fillStyle = "HATCHED" hatchStyle = "3")"},
    {"LineProperties", "Shape", &isExactly<LineProperties>, {{"width", "0.5"}, {"lineStyle", "1"}},
     R"( lineStyle = "1" width = "0.5")"},
    {"Material", "Shape", &isExactly<Material>, {{"transparency", "0.25"}, {"diffuseColor", "1 0 0"}},
     R"( diffuseColor="1 0 0" transparency="0.25")"},
    {"Shape", "Shape", &isExactly<Shape>, {{"bboxSize", "2 2 2"}, {"bboxCenter", "0 1 0"}},
     R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    // Texturing
    {"ImageTexture", "Texturing", &isExactly<ImageTexture>, {{"url", R"("wood.jpg")"}, {"repeatS", "FALSE"}},
     R"( repeatS="FALSE" url='"wood.jpg"')"},
    {"TextureCoordinate", "Texturing", &isExactly<TextureCoordinate>, {{"point", "0 0 1 0"}},
     R"( point="0 0, 1 0")"},
    {"TextureTransform", "Texturing", &isExactly<TextureTransform>, {{"scale", "2 1"}, {"rotation", "1.5"}},
     R"( rotation="1.5" scale="2 1")"},
    // Interpolation
    {"ColorInterpolator", "Interpolation", &isExactly<ColorInterpolator>,
     {{"key", "0 1"}, {"keyValue", "1 0 0 0 0 1"}}, R"( key="0 1" keyValue="1 0 0, 0 0 1")"},
    {"CoordinateInterpolator", "Interpolation", &isExactly<CoordinateInterpolator>,
     {{"key", "0 1"}, {"keyValue", "0 0 0 1 0 0"}}, R"( key="0 1" keyValue="0 0 0, 1 0 0")"},
    {"CoordinateInterpolator2D", "Interpolation", &isExactly<CoordinateInterpolator2D>,
     {{"key", "0 1"}, {"keyValue", "0 0 1 0"}}, R"( key="0 1" keyValue="0 0, 1 0")"},
    {"NormalInterpolator", "Interpolation", &isExactly<NormalInterpolator>,
     {{"key", "0"}, {"keyValue", "0 0 1"}}, R"( key="0" keyValue="0 0 1")"},
    {"OrientationInterpolator", "Interpolation", &isExactly<OrientationInterpolator>,
     {{"key", "0 1"}, {"keyValue", "0 1 0 0 0 1 0 3.14159265"}},
     R"( key="0 1" keyValue="0 1 0 0, 0 1 0 3.14159")"},
    {"PositionInterpolator", "Interpolation", &isExactly<PositionInterpolator>,
     {{"key", "0 1"}, {"keyValue", "0 0 0, 0 2.5 0"}}, R"( key="0 1" keyValue="0 0 0, 0 2.5 0")"},
    {"PositionInterpolator2D", "Interpolation", &isExactly<PositionInterpolator2D>,
     {{"key", "0 1"}, {"keyValue", "1 2 3 4"}}, R"( key="0 1" keyValue="1 2, 3 4")"},
    {"ScalarInterpolator", "Interpolation", &isExactly<ScalarInterpolator>,
     {{"keyValue", "2 3"}, {"key", "0 1"}}, R"( key="0 1" keyValue="2 3")"},
    // Lighting
    {"DirectionalLight", "Lighting", &isExactly<DirectionalLight>, {{"direction", "1 0 0"}, {"on", "FALSE"}},
     R"( on="FALSE" direction="1 0 0")"},
    {"PointLight", "Lighting", &isExactly<PointLight>, {{"location", "1 2 3"}, {"intensity", "0.5"}},
     R"( intensity="0.5" location="1 2 3")"},
    {"SpotLight", "Lighting", &isExactly<SpotLight>, {{"radius", "50"}, {"on", "FALSE"}},
     R"( on="FALSE" radius="50")"},
    // NURBS: knots and weights (doubles) keep 15 significant digits.
    {"Contour2D", "NURBS", &isExactly<Contour2D>, {{"bboxCenter", "1 2 3"}}, ""},
    {"ContourPolyline2D", "NURBS", &isExactly<ContourPolyline2D>, {{"point", "0 0 1 0 1 1"}},
     R"( point="0 0, 1 0, 1 1")"},
    {"NurbsCurve", "NURBS", &isExactly<NurbsCurve>,
     {{"order", "3"}, {"knot", "0 0 0 1 1 1"}, {"weight", "1 0.707106781186548 1"},
      {"controlPoint", "0 0 0 1 1 0 2 0 0"}},
     R"( controlPoint="0 0 0, 1 1 0, 2 0 0" weight="1 0.707106781186548 1" knot="0 0 0 1 1 1")"},
    {"NurbsCurve2D", "NURBS", &isExactly<NurbsCurve2D>,
     {{"controlPoint", "0 0 0.5 1 1 0"}, {"weight", "1 2.0000000001 1"}, {"order", "2"}},
     R"( controlPoint="0 0, 0.5 1, 1 0" weight="1 2.0000000001 1" order="2")"},
    {"NurbsGroup", "NURBS", &isExactly<NurbsGroup>, {{"tesselationScale", "0.5"}, {"bboxSize", "2 2 2"}},
     R"( bboxSize="2 2 2" tesselationScale="0.5")"},
    {"NurbsPositionInterpolator", "NURBS", &isExactly<NurbsPositionInterpolator>,
     {{"key", "0 1"}, {"knot", "0 0 1 1"}, {"keyWeight", "1 0.333333333333333"}, {"order", "2"}},
     R"( key="0 1" keyWeight="1 0.333333333333333" knot="0 0 1 1" order="2")"},
    {"NurbsSurface", "NURBS", &isExactly<NurbsSurface>,
     {{"uKnot", "0 0 0.25000000000001 1 1"}, {"uDimension", "3"}, {"solid", "0"}},
     R"( solid="FALSE" uDimension="3" uKnot="0 0 0.25000000000001 1 1")"},
    {"NurbsTextureSurface", "NURBS", &isExactly<NurbsTextureSurface>,
     {{"uKnot", "0 0 0.123456789012 1 1"}, {"point", "0 0 1 1"}},
     R"( point="0 0, 1 1" uKnot="0 0 0.123456789012 1 1")"},
    {"TrimmedSurface", "NURBS", &isExactly<TrimmedSurface>, {{"solid", "FALSE"}}, ""},
    // Networking
    {"Inline", "Networking", &isExactly<Inline>, {{"url", R"("a.x3d" "b/c.x3d")"}, {"load", "false"}},
     R"( url='"a.x3d", "b/c.x3d"' load="FALSE")"},
    // Navigation
    {"Collision", "Navigation", &isExactly<Collision>, {{"collide", "FALSE"}, {"bboxSize", "2 2 2"}},
     R"( collide="FALSE")"},
};

// GoogleTest finds this overload by the argument's type and uses it to print a parameter. Without
// it, a Row would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.element; }

class CreatorNodes : public testing::TestWithParam<Row> {
protected:
  // Runs once before the first row, so the rows share one factory. The capture is opened before
  // the factory is made, to catch what the component creators log while they define their nodes.
  // It ends with this function, so its text is copied into a string that the tests can read later.
  static void SetUpTestSuite() {
    vorlan_test::LogCapture log;
    creator_ = new Creator;
    defineLog_ = new std::string(log.text());
  }
  // Runs after the last row and frees what the set-up made. Each node belongs to the test that
  // created it and is gone by then.
  static void TearDownTestSuite() {
    delete creator_;
    delete defineLog_;
  }
  // These are static because the suite set-up and tear-down are static functions, with no fixture
  // object. The tests read both and change neither, so the rows do not depend on their order.
  static Creator* creator_;
  static std::string* defineLog_;
};

Creator* CreatorNodes::creator_ = nullptr;
std::string* CreatorNodes::defineLog_ = nullptr;

// The steps build on each other: create, check the class and its names, write the untouched node,
// load, write again. The shared log text is checked in each row, so a define warning makes all of
// them fail and not just one.
TEST_P(CreatorNodes, CreateLoadWrite) {
  const Row& row = GetParam();
  EXPECT_EQ(*defineLog_, "") << "no define warnings";
  // This second capture covers creating, loading and writing for this row. It is separate from the
  // one that watched the factory being built.
  vorlan_test::LogCapture log;

  // The caller owns the node that createFromName returns, so it is held by a smart pointer and
  // deleted at the end of the row.
  std::unique_ptr<X3DNode> node(creator_->createFromName(row.element));
  // An assertion that stops the test is needed here, since the lines below dereference the node.
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(row.isExactly(node.get()));
  EXPECT_EQ(node->getTypeName(), row.element);
  // The component is checked from two sides: as the node's own type states it, and as the factory
  // finds it from the element name alone.
  EXPECT_EQ(node->getType()->getComponentName(), row.component);
  EXPECT_EQ(creator_->getComponentNameOf(row.element), row.component);

  SFString fresh;
  // A node with its defaults writes nothing. This makes the later comparison meaningful, because
  // whatever appears after load must come from the row's attributes.
  EXPECT_EQ(node->write(fresh), "") << "a new node has its defaults";

  const FakeElement element(row.element, row.attributes);
  node->load(&element);
  // A second, empty string is used, so the result cannot contain anything from the first write.
  SFString out;
  // The text follows the order of the class and not that of the input: Cylinder is given top, then
  // radius, and writes radius first. Values are normalised as well: coordIndex "0 1 2" comes back
  // as "0 1 2 -1", "false" as "FALSE", and the angle 3.14159265 as 3.14159. PointSet gets a point
  // attribute and writes nothing.
  EXPECT_EQ(node->write(out), row.written);
  EXPECT_EQ(log.text(), "");
}

// Names each test after its element instead of a running index. GoogleTest wants such names to be
// unique and made of letters, digits and underscores, so a new element name has to meet that too.
std::string rowName(const testing::TestParamInfo<Row>& info) { return info.param.element; }

INSTANTIATE_TEST_SUITE_P(Table, CreatorNodes, testing::ValuesIn(rows), rowName);

// Ties the table to the factory in both directions. A node newly defined by a creator fails here
// until it has a row, and so does a row whose name no creator defines.
TEST(CreatorNodesTable, CoversExactlyTheNamesTheCreatorsDefine) {
  std::set<std::string> expected;
  // insert reports false for a name that is already in the set, so a row entered twice is named in
  // the failure and not silently merged.
  for (const Row& row : rows) EXPECT_TRUE(expected.insert(row.element).second) << row.element;
  // A fixed count besides the comparison below: if a name vanished from both the table and the
  // creators, the two sets would still be equal.
  EXPECT_EQ(expected.size(), 49u);
  Creator creator;
  std::set<std::string> defined;
  for (const X3DComponentCreator* c : creator.getComponentCreators())
    for (const auto& entry : c->getCreationDict()) {
      // The names must be unique across all components, not just within one creator. With a name
      // defined twice, the creator set last would hide the other.
      EXPECT_TRUE(defined.insert(entry.first).second) << entry.first << " defined twice";
      EXPECT_NE(entry.second, nullptr);
    }
  EXPECT_EQ(defined, expected);
}

}  // namespace
