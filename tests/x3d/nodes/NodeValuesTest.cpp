// Value constructors of the interpolation and NURBS nodes (argument order,
// registration, children linked), and the round trip of their value lists
// through write and load: what a node writes, read back by a new node of its
// class, gives the same values and the same text.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeClasses.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::written;
using vorlan_test::FakeElement;

namespace {

using NodeList = X3DAbstractNodeList;

// The attributes of a text as write gives it: ` name="value"`, repeated. The
// values tested here hold no entities.
FakeElement::Attributes attributesOf(const std::string& text) {
  // Keeps the attributes in the order of the text. An empty text, as a TrimmedSurface without a
  // surface writes, gives an empty list and no failure.
  FakeElement::Attributes attributes;
  std::string::size_type k = 0;
  // Finds the space in front of the next name. Spaces inside values are never seen, because k has
  // moved past the closing quote. In ` key="0 1" keyValue="1 0 0"` the space is at 0, equals is 4
  // and close is 9, giving "key" and "0 1"; the search goes on at 10, the space before keyValue.
  while ((k = text.find(' ', k)) != std::string::npos) {
    const std::string::size_type equals = text.find("=\"", k);
    // When equals is npos, the unsigned sum wraps round to 1. That search is still well defined,
    // and the test below rejects the result because it looks at equals as well.
    const std::string::size_type close = text.find('"', equals + 2);
    // Reports without stopping and returns what was read so far. The fatal googletest macros
    // return without a value, so they cannot be used in a function with a result.
    if (equals == std::string::npos || close == std::string::npos) {
      ADD_FAILURE() << "not an attribute text: " << text.substr(k);
      break;
    }
    attributes.emplace_back(text.substr(k + 1, equals - k - 1), text.substr(equals + 2, close - equals - 2));
    k = close + 1;
  }
  return attributes;
}

// Lists whose numbers need more than 6 significant digits (and at most 15, so
// that the text gives the same doubles back).
const MFDouble knots{0, 0, 0.123456789012345, 0.5000001, 1234567.89012345, 1, 1};
// The third value is written in exponent form, as 2.5e-09. The expected texts below spell out
// these numbers, so a change here or in knots has to be made there too.
const MFDouble weights{1, 0.707106781186548, 2.5e-9, 1};

// One node built by its value constructor, with the exact text it must write. The text also feeds
// the round trip test, which turns it into attributes for a second node.
struct ValueCase {
  // Used as the key for findNodeClass(), as the expected type name and as the element name, so it
  // must match a class name in nodeClasses().
  const char* typeName;
  // The lambdas return pointers to their own class, which std::function converts to X3DNode*; a
  // plain function pointer would not take them. Each call makes a new node that the caller owns.
  std::function<X3DNode*()> make;
  // Compared as a whole: the leading space, the order of the attributes and the leaving out of
  // empty lists all count. In the CoordinateInterpolator2D case the empty key list has no
  // attribute at all.
  const char* written;
};

const ValueCase valueCases[] = {
    {"ColorInterpolator", [] { return new ColorInterpolator(MFFloat{0, 1}, MFColor{SFColor(1, 0, 0)}); },
     R"( key="0 1" keyValue="1 0 0")"},
    {"CoordinateInterpolator",
     [] { return new CoordinateInterpolator(MFFloat{0}, MFVec3f{SFVec3f(1, 2, 3), SFVec3f(4, 5, 6)}); },
     R"( key="0" keyValue="1 2 3, 4 5 6")"},
    {"CoordinateInterpolator2D", [] { return new CoordinateInterpolator2D(MFFloat{}, MFVec2f{SFVec2f(1, 2)}); },
     R"( keyValue="1 2")"},
    {"NormalInterpolator", [] { return new NormalInterpolator(MFFloat{0.5f}, MFVec3f{}); }, R"( key="0.5")"},
    {"OrientationInterpolator",
     [] { return new OrientationInterpolator(MFFloat{0, 1}, MFRotation{SFRotation(0, 1, 0, 1.5f)}); },
     R"( key="0 1" keyValue="0 1 0 1.5")"},
    {"PositionInterpolator", [] { return new PositionInterpolator(MFFloat{1}, MFVec3f{SFVec3f(0, 0, 2)}); },
     R"( key="1" keyValue="0 0 2")"},
    {"PositionInterpolator2D", [] { return new PositionInterpolator2D(MFFloat{1}, MFVec2f{SFVec2f(3, 4)}); },
     R"( key="1" keyValue="3 4")"},
    {"ScalarInterpolator", [] { return new ScalarInterpolator(MFFloat{0, 1}, MFFloat{2, 3}); },
     R"( key="0 1" keyValue="2 3")"},
    {"ContourPolyline2D", [] { return new ContourPolyline2D(MFVec2f{SFVec2f(0, 0), SFVec2f(1, 0)}); },
     R"( point="0 0, 1 0")"},
    {"NurbsCurve", [] { return new NurbsCurve(MFVec3f{SFVec3f(0, 1, 2)}, 8, weights, knots, 4); },
     R"( controlPoint="0 1 2" tesselation="8" weight="1 0.707106781186548 2.5e-09 1")"
     R"( knot="0 0 0.123456789012345 0.5000001 1234567.89012345 1 1" order="4")"},
    {"NurbsCurve2D", [] { return new NurbsCurve2D(MFVec2f{SFVec2f(0, 1)}, 0, MFDouble{}, knots, 3); },
     R"( controlPoint="0 1" knot="0 0 0.123456789012345 0.5000001 1234567.89012345 1 1")"},
    {"NurbsGroup", [] { return new NurbsGroup(SFVec3f(1, 2, 3), SFVec3f(4, 5, 6), 0.5f); },
     R"( bboxCenter="1 2 3" bboxSize="4 5 6" tesselationScale="0.5")"},
    {"NurbsPositionInterpolator",
     [] {
       // The arguments and the attributes are ordered differently: fractionAbsolute and dimension
       // come first here, while the text begins with key. Pair them by value and not by position
       // when changing a case.
       return new NurbsPositionInterpolator(false, 2, MFFloat{0, 1}, MFVec3f{SFVec3f(1, 1, 1)}, weights, knots, 2);
     },
     R"( key="0 1" fractionAbsolute="FALSE" dimension="2" keyValue="1 1 1")"
     R"( keyWeight="1 0.707106781186548 2.5e-09 1")"
     R"( knot="0 0 0.123456789012345 0.5000001 1234567.89012345 1 1" order="2")"},
    {"NurbsSurface",
     [] {
       // The u and v values of a pair differ, 4 and 5, 2 and 3, 2 and 6, so swapped arguments
       // would change the text. The two flags differ as well, and just the first appears, as
       // ccw="FALSE".
       return new NurbsSurface(MFVec3f{SFVec3f(0, 0, 1)}, nullptr, 4, 5, weights, false, true, 2, 3, knots,
                               MFDouble{0, 1}, 2, 6);
     },
     R"( controlPoint="0 0 1" uTesselation="4" vTesselation="5" weight="1 0.707106781186548 2.5e-09 1")"
     R"( ccw="FALSE" uDimension="2" vDimension="3")"
     R"( uKnot="0 0 0.123456789012345 0.5000001 1234567.89012345 1 1" vKnot="0 1" uOrder="2" vOrder="6")"},
    {"NurbsTextureSurface",
     [] {
       // The weight of this class is a float list, written with six significant digits:
       // 0.123456789f becomes 0.123457. The knot lists are doubles and keep up to fifteen.
       return new NurbsTextureSurface(MFVec2f{SFVec2f(0, 1)}, MFVec2f{SFVec2f(1, 1)}, MFFloat{0.123456789f}, 2,
                                      2, MFDouble{0, 1}, knots, 2, 5);
     },
     R"( point="0 1" controlPoint="1 1" weight="0.123457" uDimension="2" vDimension="2" uKnot="0 1")"
     R"( vKnot="0 0 0.123456789012345 0.5000001 1234567.89012345 1 1" uOrder="2" vOrder="5")"},
    {"TrimmedSurface", [] { return new TrimmedSurface(nullptr); }, ""},
};

TEST(ValueConstructors, TakeTheValuesInOrderAndRegisterAsTheDefaultOneDoes) {
  for (const ValueCase& c : valueCases) {
    SCOPED_TRACE(c.typeName);
    std::unique_ptr<X3DNode> node(c.make());
    // The row is used without a null check, so each type name in valueCases needs its line in
    // nodeClasses(). The default-constructed node serves as the reference for the registered type.
    std::unique_ptr<X3DNode> plain(vorlan_test::findNodeClass(c.typeName)->create());
    EXPECT_EQ(node->getTypeName(), c.typeName);
    EXPECT_EQ(node->getType(), plain->getType());
    // The text stands in for a getter check on each field: a value stored in the wrong field comes
    // out under another attribute name.
    EXPECT_EQ(written(*node), c.written);
  }
}

TEST(ValueConstructors, LinkTheChildrenTheyAreGiven) {
  NurbsTextureSurface texCoord;
  // The constructor must do more than store the pointer: the child has to list the new surface as
  // its parent, as it would after setTexCoord().
  auto* surface = new NurbsSurface(MFVec3f{}, &texCoord, 0, 0, MFDouble{}, true, true, 0, 0, MFDouble{},
                                   MFDouble{}, 3, 3);
  EXPECT_EQ(surface->getTexCoord(), &texCoord);
  EXPECT_EQ(texCoord.getParentList(), (NodeList{surface}));
  auto* trimmed = new TrimmedSurface(surface);
  EXPECT_EQ(trimmed->getSurface(), surface);
  EXPECT_EQ(surface->getParentList(), (NodeList{trimmed}));
  // A parent does not own its children. The surface is still alive after this, without a parent,
  // and is deleted by the test itself two steps later.
  delete trimmed;
  EXPECT_TRUE(surface->getParentList().empty());
  delete surface;
  EXPECT_TRUE(texCoord.getParentList().empty());
}

TEST(RoundTrip, WhatANodeWritesReadsBackToTheSameValuesAndText) {
  // Set up before the loop, so a message from building, writing or loading in any of the cases
  // fails the check at the end.
  vorlan_test::LogCapture log;
  for (const ValueCase& c : valueCases) {
    SCOPED_TRACE(c.typeName);
    std::unique_ptr<X3DNode> source(c.make());
    const std::string text = written(*source);
    std::unique_ptr<X3DNode> copy(vorlan_test::findNodeClass(c.typeName)->create());
    const FakeElement element(c.typeName, attributesOf(text));
    copy->load(&element);
    // An attribute that load skips or reads wrongly changes the second text. Digits that write
    // cuts off are not noticed here, since both texts lack them; the next test compares the
    // values.
    EXPECT_EQ(written(*copy), text);
  }
  EXPECT_EQ(log.text(), "");
}

TEST(RoundTrip, DoubleListsKeepEveryDigitTheyWereGiven) {
  NurbsCurve curve(MFVec3f{}, 0, weights, knots, 3);
  NurbsCurve readCurve;
  const FakeElement curveElement("NurbsCurve", attributesOf(written(curve)));
  readCurve.load(&curveElement);
  // Compares the doubles exactly, with no tolerance. That works because the chosen numbers have at
  // most 15 significant digits, which a double gives back after writing and reading.
  EXPECT_EQ(readCurve.getKnot(), knots);
  EXPECT_EQ(readCurve.getWeight(), weights);

  NurbsPositionInterpolator interpolator(true, 0, MFFloat{}, MFVec3f{}, weights, knots, 3);
  NurbsPositionInterpolator readInterpolator;
  const FakeElement interpolatorElement("NurbsPositionInterpolator", attributesOf(written(interpolator)));
  readInterpolator.load(&interpolatorElement);
  EXPECT_EQ(readInterpolator.getKeyWeight(), weights);
  EXPECT_EQ(readInterpolator.getKnot(), knots);

  NurbsSurface surface;
  surface.setUKnot(knots);
  // The v knots get the weights list and the weights get the knots list, so neighbouring
  // attributes differ and a mix-up between them is noticed.
  surface.setVKnot(weights);
  surface.setWeight(knots);
  NurbsSurface readSurface;
  const FakeElement surfaceElement("NurbsSurface", attributesOf(written(surface)));
  readSurface.load(&surfaceElement);
  EXPECT_EQ(readSurface.getUKnot(), knots);
  EXPECT_EQ(readSurface.getVKnot(), weights);
  EXPECT_EQ(readSurface.getWeight(), knots);

  NurbsTextureSurface texture;
  texture.setUKnot(weights);
  texture.setVKnot(knots);
  NurbsTextureSurface readTexture;
  const FakeElement textureElement("NurbsTextureSurface", attributesOf(written(texture)));
  readTexture.load(&textureElement);
  EXPECT_EQ(readTexture.getUKnot(), weights);
  EXPECT_EQ(readTexture.getVKnot(), knots);
}

TEST(RoundTrip, ADoubleWithMoreThanFifteenDigitsSettlesAfterOneWrite) {
  NurbsCurve2D curve;
  // A third has no finite decimal form, so fifteen digits do not give back the same double. The
  // text rounds to 0.333333333333333 and 0.666666666666667; the values read from it differ
  // slightly but write the same text again, and that is what stays stable.
  curve.setKnot(MFDouble{1.0 / 3.0, 2.0 / 3.0});
  const std::string first = written(curve);
  EXPECT_EQ(first, R"( knot="0.333333333333333 0.666666666666667")");
  NurbsCurve2D read;
  const FakeElement element("NurbsCurve2D", attributesOf(first));
  read.load(&element);
  EXPECT_EQ(written(read), first);
}

TEST(Accessors, TheOddNamesOfTheNurbsNodes) {
  NurbsPositionInterpolator interpolator;
  interpolator.setDimension(4);
  // The getter really is spelled this way while the setter is setDimension(), so callers must use
  // both names as they stand.
  EXPECT_EQ(interpolator.getDimenstion(), 4);
  // From here on the test also pins defaults: true and order 3 for this node. The matching case
  // above passes false and 2, values whose attributes appear in the text.
  EXPECT_TRUE(interpolator.getFractionAbsolute());
  EXPECT_EQ(interpolator.getOrder(), 3);
  NurbsGroup group;
  EXPECT_EQ(group.getTesselation(), 1.0f);
  NurbsSurface surface;
  EXPECT_EQ(surface.getUTesselation(), 0);
  EXPECT_EQ(surface.getVOrder(), 3);
  NurbsCurve curve;
  EXPECT_EQ(curve.getTesselation(), 0);
  EXPECT_EQ(curve.getOrder(), 3);
}

TEST(Interpolators, ACloneKeepsBothListsAndNothingElse) {
  Group parent;
  OrientationInterpolator source(MFFloat{0, 0.5f, 1},
                                 MFRotation{SFRotation(0, 1, 0, 0), SFRotation(1, 0, 0, 3.14159f)});
  source.setName("Turn");
  // Gives the source a parent and, above, a name, so that the empty name and parent list of the
  // clone prove something.
  parent.addChild(&source);
  std::unique_ptr<X3DAbstractNode> clone(source.clone());
  auto* copy = dynamic_cast<OrientationInterpolator*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getKey(), source.getKey());
  EXPECT_EQ(copy->getKeyValue(), source.getKeyValue());
  EXPECT_EQ(copy->getName(), "");
  EXPECT_TRUE(copy->getParentList().empty());
  EXPECT_NE(dynamic_cast<X3DInterpolatorNode*>(clone.get()), nullptr);
  X3DInterpolatorNode base;
  // The interpolator base is listed as abstract in nodeClasses(), and its clone is null. The
  // unique_ptr frees the node if one is returned after all, so a failure does not leak too.
  EXPECT_EQ(std::unique_ptr<X3DAbstractNode>(base.clone()), nullptr);
}

TEST(Interpolators, AssignmentCopiesKeysAndValuesAndKeepsTheParents) {
  Group parent;
  PositionInterpolator target(MFFloat{0}, MFVec3f{SFVec3f(1, 1, 1)});
  // Being const, the source also shows that assignment needs just read access to the right-hand
  // side.
  const PositionInterpolator source(MFFloat{0, 1}, MFVec3f{SFVec3f(2, 2, 2), SFVec3f(3, 3, 3)});
  parent.addChild(&target);
  target = source;
  EXPECT_EQ(target.getKey(), source.getKey());
  EXPECT_EQ(target.getKeyValue(), source.getKeyValue());
  EXPECT_EQ(target.getParentList(), (NodeList{&parent}));
  target.setKey(MFFloat{});
  target.setKeyValue(MFVec3f{});
  // An empty list writes no attribute instead of an empty one, so a node with both lists empty
  // gives no text.
  EXPECT_EQ(written(target), "");
}

}  // namespace
