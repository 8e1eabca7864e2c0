// The table of load/write cases across the X3D node classes. Each row names the
// element (a class of NodeClasses.h), the attributes it carries and the exact
// text write then appends. Every row also checks that a new node writes nothing,
// that an element without the attributes changes nothing, and that a clone and
// an assigned node write the same text.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeClasses.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using vorlan_test::written;
using vorlan_test::FakeElement;
using vorlan_test::NodeClass;

namespace {

// One row of the table. The strings are literals and so outlive the tests. The same written text
// is expected after the first load, after a second load without known attributes, from the clone
// and from the assigned node, so a row has to hold for all four.
struct Case {
  // Serves three purposes: the key for findNodeClass, the name of the fake element and the first
  // part of the test's name. The last use limits it to letters, digits and underscores.
  const char* element;
  // Pairs of name and value. Many rows list them in another order than the expected text, or add
  // names the class does not know, to show that the output depends on the fields and not on the
  // element.
  FakeElement::Attributes attributes;
  // Begins with a blank unless it is empty, because it is compared as the continuation of "<" and
  // the element name. Empty means that nothing differs from the defaults in a way that write
  // shows. Long texts are split into adjacent literals, which the compiler joins without adding
  // anything, so the second part needs its own leading blank.
  const char* written;
};

// List values are cut into tuples of the field's size, and a last tuple that is too short is
// filled with zeros. The six numbers "1 0 0 0 1 0" give two whole colors in Color, but in
// ColorRGBA the quadruple 1 0 0 0 and a rest of 1 0, which becomes 1 0 0 0. Likewise "1 2 3" as 2D
// positions becomes "1 2, 3 0". Commas in the input are optional, while write puts one between
// tuples. A new row can stand anywhere, but it shifts the index in the names of the tests after
// it.
const Case cases[] = {
    // Group, Scene, StaticGroup: the bounding box, read and written in field order.
    {"Group", {}, ""},
    {"Group", {{"bboxCenter", "0 1 0"}, {"bboxSize", "2 2 2"}}, R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    {"Group", {{"bboxSize", "2 2 2"}, {"bboxCenter", "0 1 0"}}, R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    {"Group", {{"bboxCenter", "0 0 0"}, {"bboxSize", "-1 -1 -1"}}, ""},
    {"Group", {{"DEF", "G"}, {"children", "x"}, {"bboxcenter", "1 1 1"}}, ""},
    {"Scene", {{"bboxSize", "4 5 6"}}, R"( bboxSize="4 5 6")"},
    {"StaticGroup", {{"bboxCenter", "1 2 3"}}, R"( bboxCenter="1 2 3")"},
    // Switch and Transform read the box and do not write it.
    {"Switch", {{"whichChoice", "0"}}, R"( whichChoice="0")"},
    {"Switch", {{"whichChoice", "-1"}}, ""},
    {"Switch", {{"bboxCenter", "0 1 0"}, {"bboxSize", "2 2 2"}, {"whichChoice", "3"}}, R"( whichChoice="3")"},
    {"Transform",
     {{"center", "0 0 0"}, {"rotation", "0 0 1 0"}, {"scale", "1 1 1"},
      {"scaleOrientation", "0 0 1 0"}, {"translation", "0 0 0"}},
     ""},
    {"Transform", {{"translation", "1 2 3"}}, R"( translation="1 2 3")"},
    {"Transform", {{"rotation", "0 0 1 0"}}, ""},
    {"Transform", {{"rotation", "0 1 0 0"}}, R"( rotation="0 1 0 0")"},
    {"Transform", {{"bboxCenter", "0 1 0"}, {"bboxSize", "2 2 2"}}, ""},
    {"Transform",
     {{"translation", "4 5 6"}, {"scaleOrientation", "1 0 0 0.5"}, {"scale", "2 2 2"},
      {"rotation", "0 1 0 1.5"}, {"center", "1 0 0"}},
     R"( center="1 0 0" rotation="0 1 0 1.5" scale="2 2 2" scaleOrientation="1 0 0 0.5" translation="4 5 6")"},
    // One bit away from the default has the default's text (6 digits): not
    // written, as the file would read back as the default. A difference that
    // shows in the text is written.
    {"Transform", {{"scale", "1 1 1.0000001"}}, ""},
    {"Transform", {{"scale", "1 0.999999940395355 1"}}, ""},
    {"Transform", {{"scale", "1 0.99999 1"}}, R"( scale="1 0.99999 1")"},
    // Booleans: TRUE in any letter case reads true; only FALSE is written.
    {"X3DSensorNode", {{"enabled", "false"}}, R"( enabled="FALSE")"},
    {"X3DSensorNode", {{"enabled", "tRuE"}}, ""},
    {"X3DSensorNode", {{"enabled", "1"}}, R"( enabled="FALSE")"},
    {"X3DSensorNode", {{"enabled", "yes"}}, R"( enabled="FALSE")"},
    // Inline writes url (single quotes) and load, reads but never writes its box.
    {"Inline", {{"url", R"("a.x3d")"}, {"load", "FALSE"}}, R"( url='"a.x3d"' load="FALSE")"},
    {"Inline", {{"load", "true"}, {"url", R"("a.x3d" "b/c.x3d")"}}, R"( url='"a.x3d", "b/c.x3d"')"},
    {"Inline", {{"load", "0"}}, R"( load="FALSE")"},
    {"Inline", {{"bboxCenter", "0 1 0"}, {"bboxSize", "2 2 2"}}, ""},
    {"Inline", {{"url", R"("it's.x3d")"}}, R"( url='"it&apos;s.x3d"')"},
    {"Inline", {{"url", ""}, {"bboxCenter", "0 0 0"}, {"bboxSize", "-1 -1 -1"}, {"load", "TRUE"}}, ""},
    // Collision reads and writes collide only.
    {"Collision", {{"collide", "FALSE"}}, R"( collide="FALSE")"},
    {"Collision", {{"bboxCenter", "1 1 1"}, {"bboxSize", "2 2 2"}, {"proxy", "P"}}, ""},
    {"Collision", {{"collide", "TRUE"}}, ""},
    // Shape: the bounding box; appearance nodes without fields ignore all.
    {"Shape", {{"bboxSize", "2 2 2"}, {"bboxCenter", "0 1 0"}}, R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    {"Shape", {{"bboxCenter", "0 0 0"}, {"bboxSize", "-1 -1 -1"}}, ""},
    {"X3DShapeNode", {{"bboxSize", "2 2 2"}}, ""},
    {"Appearance", {{"material", "M"}, {"bboxSize", "2 2 2"}, {"texture", "T"}}, ""},
    {"X3DAppearanceNode", {{"bboxSize", "2 2 2"}}, ""},
    {"X3DAppearanceChildNode", {{"transparency", "1"}}, ""},
    {"X3DMaterialNode", {{"transparency", "1"}}, ""},
    // Material: written in field order, compared with the floats of 0.2 and 0.8.
    {"Material",
     {{"transparency", "0.25"}, {"specularColor", "1 1 1"}, {"shininess", "0.8"},
      {"emissiveColor", "0 0 1"}, {"diffuseColor", "1 0 0"}, {"ambientIntensity", "0.5"}},
     R"( ambientIntensity="0.5" diffuseColor="1 0 0" emissiveColor="0 0 1" shininess="0.8" specularColor="1 1 1" transparency="0.25")"},
    {"Material",
     {{"ambientIntensity", "0.2"}, {"diffuseColor", "0.8 0.8 0.8"}, {"emissiveColor", "0 0 0"},
      {"shininess", "0.2"}, {"specularColor", "0 0 0"}, {"transparency", "0"}},
     ""},
    {"Material", {{"ambientIntensity", "0.20000002"}, {"diffuseColor", "0.8 0.8 0.8000001"}}, ""},
    {"Material", {{"ambientIntensity", "0.200001"}, {"diffuseColor", "0.8 0.8 0.8000001"}},
     R"( ambientIntensity="0.200001")"},
    // FillProperties and LineProperties: a blank on each side of "=".
    {"FillProperties", {{"hatchColor", "1 0 0"}, {"hatchStyle", "3"}, {"fillStyle", "HATCHED"}},
     R"( fillStyle = "HATCHED" hatchStyle = "3" hatchColor = "1 0 0")"},
    {"FillProperties", {{"fillStyle", "NONE"}, {"hatchStyle", "1"}, {"hatchColor", "1 1 1"}}, ""},
    {"FillProperties", {{"fillStyle", ""}}, R"( fillStyle = "")"},
    {"FillProperties", {{"fillStyle", "none"}}, R"( fillStyle = "none")"},
    {"FillProperties", {{"fillStyle", R"(a"b&c)"}}, R"( fillStyle = "a&quot;b&amp;c")"},
    {"LineProperties", {{"width", "2"}}, R"( width = "2")"},
    {"LineProperties", {{"width", "0.5"}, {"lineStyle", "1"}}, R"( lineStyle = "1" width = "0.5")"},
    {"LineProperties", {{"lineStyle", "0"}, {"width", "0"}}, ""},
    // Texturing: repeat flags before the url; the transform's four fields.
    {"ImageTexture", {{"url", R"("wood.jpg")"}, {"repeatS", "FALSE"}}, R"( repeatS="FALSE" url='"wood.jpg"')"},
    {"ImageTexture", {{"url", R"("wood.jpg")"}}, R"( url='"wood.jpg"')"},
    {"ImageTexture", {{"repeatT", "no"}}, R"( repeatT="FALSE")"},
    {"ImageTexture", {{"repeatS", "TRUE"}, {"repeatT", "true"}, {"url", ""}}, ""},
    {"X3DTexture2DNode", {{"repeatT", "False"}, {"url", R"("wood.jpg")"}}, R"( repeatT="FALSE")"},
    {"X3DTexture2DNode", {{"repeatS", "TRUE"}, {"repeatT", "TRUE"}}, ""},
    {"X3DTextureNode", {{"repeatS", "FALSE"}}, ""},
    {"TextureTransform", {{"scale", "2 1"}}, R"( scale="2 1")"},
    {"TextureTransform",
     {{"translation", "1 0"}, {"scale", "2 2"}, {"rotation", "1.5"}, {"center", "0.5 0.5"}},
     R"( center="0.5 0.5" rotation="1.5" scale="2 2" translation="1 0")"},
    {"TextureTransform", {{"center", "0 0"}, {"rotation", "0"}, {"scale", "1 1"}, {"translation", "0 0"}}, ""},
    {"X3DTextureTransform2DNode", {{"rotation", "-0.5"}}, R"( rotation="-0.5")"},
    {"X3DTextureTransform2DNode",
     {{"center", "0 0"}, {"rotation", "0"}, {"scale", "1 1"}, {"translation", "0 0"}}, ""},
    {"X3DTextureTransformNode", {{"rotation", "1"}}, ""},
    // Lighting: the base's fields first, then the light's own.
    {"X3DLightNode",
     {{"on", "false"}, {"intensity", "0.5"}, {"color", "1 0 0"}, {"ambientIntensity", "0.5"}},
     R"( ambientIntensity="0.5" color="1 0 0" intensity="0.5" on="FALSE")"},
    {"X3DLightNode", {{"ambientIntensity", "0"}, {"color", "1 1 1"}, {"intensity", "1"}, {"on", "True"}}, ""},
    {"DirectionalLight", {{"direction", "0 -1 0"}}, R"( direction="0 -1 0")"},
    {"DirectionalLight", {{"direction", "1 0 0"}, {"on", "FALSE"}}, R"( on="FALSE" direction="1 0 0")"},
    {"DirectionalLight",
     {{"ambientIntensity", "0"}, {"color", "1 1 1"}, {"direction", "0 0 -1"}, {"intensity", "1"}, {"on", "TRUE"}},
     ""},
    {"PointLight", {{"color", "1 0 0"}}, R"( color="1 0 0")"},
    {"PointLight", {{"radius", "50"}, {"location", "1 2 3"}, {"attenuation", "0 1 0"}, {"intensity", "0.5"}},
     R"( intensity="0.5" attenuation="0 1 0" location="1 2 3" radius="50")"},
    {"PointLight",
     {{"ambientIntensity", "0"}, {"attenuation", "1 0 0"}, {"color", "1 1 1"}, {"intensity", "1"},
      {"location", "0 0 0"}, {"on", "TRUE"}, {"radius", "100"}},
     ""},
    {"SpotLight", {{"radius", "50"}, {"on", "FALSE"}}, R"( on="FALSE" radius="50")"},
    {"SpotLight",
     {{"ambientIntensity", "0"}, {"attenuation", "1 0 0"}, {"beamWidth", "1.570796"}, {"color", "1 1 1"},
      {"cutOffAngle", "0.785398"}, {"direction", "0 0 -1"}, {"intensity", "1"}, {"location", "0 0 0"},
      {"on", "TRUE"}, {"radius", "100"}},
     ""},
    // The floats nearest pi/2 and pi/4 are not the defaults, but their texts are.
    {"SpotLight", {{"beamWidth", "1.5707964"}, {"cutOffAngle", "0.7853982"}}, ""},
    {"SpotLight",
     {{"direction", "0 -1 0"}, {"location", "0 5 0"}, {"attenuation", "0 0 1"}, {"color", "0 0 1"}},
     R"( color="0 0 1" attenuation="0 0 1" direction="0 -1 0" location="0 5 0")"},
    // Geometric properties: one list each, written when not empty.
    {"Color", {{"color", "1 0 0, 0 1 0"}}, R"( color="1 0 0, 0 1 0")"},
    {"Color", {{"color", ""}}, ""},
    {"ColorRGBA", {{"color", "1 0 0 0.5"}}, R"( color="1 0 0 0.5")"},
    // The same text as triples and as quadruples.
    {"Color", {{"color", "1 0 0 0 1 0"}}, R"( color="1 0 0, 0 1 0")"},
    {"ColorRGBA", {{"color", "1 0 0 0 1 0"}}, R"( color="1 0 0 0, 1 0 0 0")"},
    {"Coordinate", {{"point", "0 0 0 1 0 0"}}, R"( point="0 0 0, 1 0 0")"},
    {"Coordinate", {{"vector", "1 2 3"}}, ""},
    {"Normal", {{"vector", "0 0 2"}}, R"( vector="0 0 2")"},
    {"TextureCoordinate", {{"point", "0 0 1 0 1 1"}}, R"( point="0 0, 1 0, 1 1")"},
    {"X3DTextureCoordinateNode", {{"point", "0.5 0.25"}}, R"( point="0.5 0.25")"},
    // Composed geometry: the four flags first, then the class's own fields.
    {"IndexedFaceSet",
     {{"ccw", "TRUE"}, {"colorPerVertex", "true"}, {"normalPerVertex", "True"}, {"solid", "TRUE"},
      {"convex", "tRUE"}, {"creaseAngle", "0"}},
     ""},
    {"IndexedFaceSet", {{"solid", "false"}, {"ccw", "FALSE"}}, R"( ccw="FALSE" solid="FALSE")"},
    {"IndexedFaceSet", {{"ccw", "1"}, {"convex", "yes"}}, R"( ccw="FALSE" convex="FALSE")"},
    {"IndexedFaceSet",
     {{"texCoordIndex", "0 1 2"}, {"normalIndex", "2 3"}, {"creaseAngle", "0.5"}, {"coordIndex", "0 1 2"},
      {"convex", "false"}, {"colorIndex", "0 1"}, {"solid", "false"}, {"normalPerVertex", "false"},
      {"colorPerVertex", "false"}, {"ccw", "false"}},
     R"( ccw="FALSE" colorPerVertex="FALSE" normalPerVertex="FALSE" solid="FALSE" colorIndex="0 1")"
     R"( convex="FALSE" coordIndex="0 1 2 -1" creaseAngle="0.5" normalIndex="2 3" texCoordIndex="0 1 2 -1")"},
    // Index lists are closed with -1 on load; per-face lists (flag FALSE in the
    // same element, wherever it stands) stay as given.
    {"IndexedFaceSet", {{"coordIndex", "0 1 2"}}, R"( coordIndex="0 1 2 -1")"},
    {"IndexedFaceSet", {{"coordIndex", "0 1 2 -1"}}, R"( coordIndex="0 1 2 -1")"},
    {"IndexedFaceSet", {{"coordIndex", ""}}, R"( coordIndex="-1")"},
    {"IndexedFaceSet", {{"texCoordIndex", ""}}, R"( texCoordIndex="-1")"},
    {"IndexedFaceSet", {{"colorIndex", "0 1"}}, R"( colorIndex="0 1 -1")"},
    {"IndexedFaceSet", {{"colorIndex", "0 1"}, {"colorPerVertex", "FALSE"}},
     R"( colorPerVertex="FALSE" colorIndex="0 1")"},
    {"IndexedFaceSet", {{"normalIndex", "3 4 5 -1 6"}}, R"( normalIndex="3 4 5 -1 6 -1")"},
    {"IndexedFaceSet", {{"normalIndex", "3 4"}, {"normalPerVertex", "no"}},
     R"( normalPerVertex="FALSE" normalIndex="3 4")"},
    {"IndexedFaceSet", {{"normalIndex", ""}, {"normalPerVertex", "FALSE"}}, R"( normalPerVertex="FALSE")"},
    {"TriangleSet",
     {{"ccw", "TRUE"}, {"colorPerVertex", "TRUE"}, {"normalPerVertex", "TRUE"}, {"solid", "TRUE"},
      {"convex", "TRUE"}, {"creaseAngle", "0"}},
     ""},
    {"TriangleSet", {{"creaseAngle", "1.5"}, {"convex", "false"}, {"solid", "False"}},
     R"( solid="FALSE" convex="FALSE" creaseAngle="1.5")"},
    {"TriangleSet", {{"coordIndex", "0 1 2"}, {"fanCount", "3"}}, ""},
    {"TriangleFanSet",
     {{"ccw", "TRUE"}, {"colorPerVertex", "TRUE"}, {"normalPerVertex", "TRUE"}, {"solid", "TRUE"},
      {"convex", "TRUE"}, {"creaseAngle", "0"}, {"fanCount", ""}},
     ""},
    // Counts are stored as read: never closed with -1.
    {"TriangleFanSet", {{"fanCount", "3 4"}}, R"( fanCount="3 4")"},
    {"TriangleFanSet", {{"fanCount", "5"}, {"colorPerVertex", "false"}, {"creaseAngle", "0.25"}},
     R"( colorPerVertex="FALSE" creaseAngle="0.25" fanCount="5")"},
    {"TriangleStripSet",
     {{"ccw", "TRUE"}, {"colorPerVertex", "TRUE"}, {"normalPerVertex", "TRUE"}, {"solid", "TRUE"},
      {"convex", "TRUE"}, {"creaseAngle", "0"}, {"stripCount", ""}},
     ""},
    {"TriangleStripSet", {{"stripCount", "4 4"}, {"normalPerVertex", "FALSE"}, {"convex", "0"}},
     R"( normalPerVertex="FALSE" convex="FALSE" stripCount="4 4")"},
    // Line and point sets.
    {"IndexedLineSet", {{"colorPerVertex", "TRUE"}, {"lineWidth", "1"}}, ""},
    {"IndexedLineSet", {{"coordIndex", "0 1 2"}}, R"( coordIndex="0 1 2 -1")"},
    {"IndexedLineSet", {{"coordIndex", ""}}, R"( coordIndex="-1")"},
    // load closes colorIndex whatever colorPerVertex says.
    {"IndexedLineSet", {{"colorPerVertex", "FALSE"}, {"colorIndex", "0 1"}},
     R"( colorIndex="0 1 -1" colorPerVertex="FALSE")"},
    {"IndexedLineSet", {{"colorIndex", ""}}, R"( colorIndex="-1")"},
    {"IndexedLineSet", {{"lineWidth", "2"}, {"coordIndex", "3 4 -1"}, {"colorIndex", "1 -1"}},
     R"( colorIndex="1 -1" coordIndex="3 4 -1" lineWidth="2")"},
    {"IndexedLineSet", {{"ccw", "false"}, {"solid", "false"}, {"normalIndex", "1"}}, ""},
    {"PointSet",
     {{"color", "1 0 0"}, {"point", "0 0 0"}, {"colorPerVertex", "FALSE"}, {"coordIndex", "0 1"},
      {"lineWidth", "2"}, {"solid", "false"}},
     ""},
    // Primitives.
    {"Box", {{"size", "2 2 2"}}, ""},
    {"Box", {{"size", "2 2 2.5"}}, R"( size="2 2 2.5")"},
    {"Box", {{"size", "-1 0 3"}}, R"( size="-1 0 3")"},
    {"Cone", {{"bottomRadius", "1"}, {"height", "2"}, {"side", "TRUE"}, {"bottom", "true"}}, ""},
    {"Cone", {{"height", "3"}}, R"( height="3")"},
    {"Cone", {{"bottom", "0"}, {"side", "False"}, {"height", "0"}, {"bottomRadius", "0.5"}},
     R"( bottomRadius="0.5" height="0" side="FALSE" bottom="FALSE")"},
    {"Cylinder",
     {{"bottom", "TRUE"}, {"radius", "1"}, {"height", "2"}, {"side", "TRUE"}, {"top", "TRUE"}},
     ""},
    {"Cylinder", {{"top", "false"}, {"radius", "3"}}, R"( radius="3" top="FALSE")"},
    {"Cylinder",
     {{"top", "no"}, {"side", "false"}, {"height", "5"}, {"radius", "0.25"}, {"bottom", "FALSE"}},
     R"( bottom="FALSE" radius="0.25" height="5" side="FALSE" top="FALSE")"},
    {"Sphere", {{"radius", "1"}}, ""},
    {"Sphere", {{"radius", "-2"}}, R"( radius="-2")"},
    // One bit above 1 writes as 1: not written.
    {"Sphere", {{"radius", "1.0000001"}}, ""},
    {"Sphere", {{"radius", "1.00001"}}, R"( radius="1.00001")"},
    {"X3DGeometryNode", {{"size", "1 1 1"}}, ""},
    {"X3DComposedGeometryNode", {{"ccw", "false"}, {"convex", "false"}}, R"( ccw="FALSE")"},
    // Nodes without attributes ignore all.
    {"X3DNode", {{"bboxSize", "1 1 1"}}, ""},
    {"X3DGroupingNode", {{"bboxSize", "1 1 1"}}, ""},
    {"X3DColorNode", {{"color", "1 0 0"}}, ""},
    // Interpolators: "key", then "keyValue", each written when not empty. The
    // lengths of the two lists are never compared.
    {"X3DInterpolatorNode", {{"key", ""}}, ""},
    {"X3DInterpolatorNode", {{"keyValue", "1 2"}, {"key", "0 0.5 1"}}, R"( key="0 0.5 1")"},
    {"ScalarInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"ScalarInterpolator", {{"keyValue", "2 3"}, {"key", "0 1"}}, R"( key="0 1" keyValue="2 3")"},
    {"ScalarInterpolator", {{"keyValue", "2"}}, R"( keyValue="2")"},
    {"ScalarInterpolator", {{"key", "0 0.25 0.5 1"}, {"keyValue", "7"}}, R"( key="0 0.25 0.5 1" keyValue="7")"},
    {"ScalarInterpolator", {{"key", "0.123456789"}}, R"( key="0.123457")"},
    {"ColorInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"ColorInterpolator", {{"key", "0 1"}, {"keyValue", "1 0 0 0 0 1"}}, R"( key="0 1" keyValue="1 0 0, 0 0 1")"},
    {"CoordinateInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"CoordinateInterpolator",
     {{"key", "0 1"}, {"keyValue", "0 0 0 1 0 0, 0 1 0 1 1 0"}},
     R"( key="0 1" keyValue="0 0 0, 1 0 0, 0 1 0, 1 1 0")"},
    {"CoordinateInterpolator2D", {{"key", ""}, {"keyValue", ""}}, ""},
    {"CoordinateInterpolator2D", {{"key", "0 1"}, {"keyValue", "0 0 1 0 0 1 1 1"}},
     R"( key="0 1" keyValue="0 0, 1 0, 0 1, 1 1")"},
    {"NormalInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"NormalInterpolator", {{"key", "0"}, {"keyValue", "0 0 1"}}, R"( key="0" keyValue="0 0 1")"},
    {"OrientationInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"OrientationInterpolator", {{"key", "0 1"}, {"keyValue", "0 1 0 0 0 1 0 3.14159265"}},
     R"( key="0 1" keyValue="0 1 0 0, 0 1 0 3.14159")"},
    {"PositionInterpolator", {{"key", ""}, {"keyValue", ""}}, ""},
    {"PositionInterpolator", {{"key", "0 1"}, {"keyValue", "0 0 0, 0 2.5 0"}}, R"( key="0 1" keyValue="0 0 0, 0 2.5 0")"},
    {"PositionInterpolator2D", {{"key", ""}, {"keyValue", ""}}, ""},
    {"PositionInterpolator2D", {{"keyValue", "1 2 3"}}, R"( keyValue="1 2, 3 0")"},
    // NURBS nodes. Weights and knots (MFDouble) keep 15 significant digits.
    {"X3DParametricGeometryNode", {{"controlPoint", "1 2 3"}, {"order", "4"}}, ""},
    {"ContourPolyline2D", {{"point", ""}}, ""},
    {"ContourPolyline2D", {{"point", "0 0 1 0 1 1 0 0"}}, R"( point="0 0, 1 0, 1 1, 0 0")"},
    {"NurbsCurve", {{"controlPoint", ""}, {"tesselation", "0"}, {"weight", ""}, {"knot", ""}, {"order", "3"}}, ""},
    {"NurbsCurve", {{"order", "4"}}, R"( order="4")"},
    {"NurbsCurve",
     {{"order", "3"}, {"knot", "0 0 0 1 1 1"}, {"weight", "1 0.707106781186548 1"}, {"tesselation", "16"},
      {"controlPoint", "0 0 0 1 1 0 2 0 0"}},
     R"( controlPoint="0 0 0, 1 1 0, 2 0 0" tesselation="16" weight="1 0.707106781186548 1" knot="0 0 0 1 1 1")"},
    {"NurbsCurve", {{"knot", "0.1 0.123456789012345 1e-10 12345678.9012345 0.12345678901234567"}},
     R"( knot="0.1 0.123456789012345 1e-10 12345678.9012345 0.123456789012346")"},
    {"NurbsCurve2D", {{"controlPoint", ""}, {"tesselation", "0"}, {"weight", ""}, {"knot", ""}, {"order", "3"}}, ""},
    {"NurbsCurve2D",
     {{"controlPoint", "0 0 0.5 1 1 0"}, {"tesselation", "-1"}, {"weight", "1 2.0000000001 1"},
      {"knot", "0 0 0 1 1 1"}, {"order", "2"}},
     R"( controlPoint="0 0, 0.5 1, 1 0" tesselation="-1" weight="1 2.0000000001 1" knot="0 0 0 1 1 1" order="2")"},
    {"NurbsGroup", {{"bboxCenter", "0 0 0"}, {"bboxSize", "-1 -1 -1"}, {"tesselationScale", "1"}}, ""},
    {"NurbsGroup", {{"bboxSize", "2 2 2"}, {"bboxCenter", "0 1 0"}}, R"( bboxCenter="0 1 0" bboxSize="2 2 2")"},
    {"NurbsGroup", {{"tesselationScale", "0.5"}, {"bboxSize", "2 2 2"}}, R"( bboxSize="2 2 2" tesselationScale="0.5")"},
    {"NurbsPositionInterpolator",
     {{"key", ""}, {"fractionAbsolute", "TRUE"}, {"dimension", "0"}, {"keyValue", ""}, {"keyWeight", ""},
      {"knot", ""}, {"order", "3"}},
     ""},
    {"NurbsPositionInterpolator", {{"fractionAbsolute", "false"}, {"key", "0 1"}},
     R"( key="0 1" fractionAbsolute="FALSE")"},
    {"NurbsPositionInterpolator",
     {{"order", "4"}, {"knot", "0 0 0 0 1 1 1 1"}, {"keyWeight", "1 0.333333333333333 0.333333333333333 1"},
      {"keyValue", "0 0 0 1 1 0 2 1 0 3 0 0"}, {"dimension", "4"}, {"key", "0 0.5 1"}},
     R"( key="0 0.5 1" dimension="4" keyValue="0 0 0, 1 1 0, 2 1 0, 3 0 0")"
     R"( keyWeight="1 0.333333333333333 0.333333333333333 1" knot="0 0 0 0 1 1 1 1" order="4")"},
    {"NurbsSurface",
     {{"controlPoint", ""}, {"uTesselation", "0"}, {"vTesselation", "0"}, {"weight", ""}, {"ccw", "true"},
      {"solid", "TRUE"}, {"uDimension", "0"}, {"vDimension", "0"}, {"uKnot", ""}, {"vKnot", ""},
      {"uOrder", "3"}, {"vOrder", "3"}},
     ""},
    {"NurbsSurface",
     {{"vOrder", "2"}, {"uOrder", "2"}, {"vKnot", "0 0 1 1"}, {"uKnot", "0 0 0.25000000000001 1 1"},
      {"vDimension", "2"}, {"uDimension", "3"}, {"solid", "0"}, {"ccw", "false"},
      {"weight", "1 1 1 1 1 0.99999999 "}, {"vTesselation", "8"}, {"uTesselation", "12"},
      {"controlPoint", "0 0 0 1 0 0 2 0 0 0 1 0 1 1 1 2 1 0"}, {"texCoord", "x"}},
     R"( controlPoint="0 0 0, 1 0 0, 2 0 0, 0 1 0, 1 1 1, 2 1 0" uTesselation="12" vTesselation="8")"
     R"( weight="1 1 1 1 1 0.99999999" ccw="FALSE" solid="FALSE" uDimension="3" vDimension="2")"
     R"( uKnot="0 0 0.25000000000001 1 1" vKnot="0 0 1 1" uOrder="2" vOrder="2")"},
    {"NurbsTextureSurface",
     {{"point", ""}, {"controlPoint", ""}, {"weight", ""}, {"uDimension", "0"}, {"vDimension", "0"},
      {"uKnot", ""}, {"vKnot", ""}, {"uOrder", "3"}, {"vOrder", "3"}},
     ""},
    // The weights are floats (6 digits), the knots doubles (15).
    {"NurbsTextureSurface",
     {{"vOrder", "2"}, {"uOrder", "2"}, {"vKnot", "0 0 1 1"}, {"uKnot", "0 0 0.123456789012 1 1"},
      {"vDimension", "2"}, {"uDimension", "3"}, {"weight", "1 0.123456789 1"}, {"controlPoint", "0 0 1 0 1 1"},
      {"point", "0 0 1 1"}},
     R"( point="0 0, 1 1" controlPoint="0 0, 1 0, 1 1" weight="1 0.123457 1" uDimension="3" vDimension="2")"
     R"( uKnot="0 0 0.123456789012 1 1" vKnot="0 0 1 1" uOrder="2" vOrder="2")"},
    // Contour2D and TrimmedSurface have no attributes, the box of a contour neither.
    {"Contour2D", {}, ""},
    {"Contour2D", {{"bboxCenter", "1 2 3"}, {"bboxSize", "1 1 1"}}, ""},
    {"TrimmedSurface", {}, ""},
    {"TrimmedSurface", {{"bboxSize", "1 1 1"}, {"solid", "FALSE"}, {"uOrder", "2"}}, ""},
};

// Rows print as the element they describe.
void PrintTo(const Case& c, std::ostream* out) {
  *out << "<" << c.element;
  // The values are printed raw between single quotes, without escaping, so this is a text for
  // failure messages and not valid XML for every row. GoogleTest finds PrintTo through the
  // namespace of Case, so the two have to stay in the same one; otherwise a row would print as its
  // bytes.
  for (const auto& attribute : c.attributes) *out << " " << attribute.first << "='" << attribute.second << "'";
  *out << ">";
}

// The fixture holds nothing itself. GoogleTest builds a new one for each row, and the nodes are
// local to the test body, so rows do not depend on each other or on their order.
class NodeCases : public testing::TestWithParam<Case> {};

// One node goes through the whole sequence: new, loaded, loaded again from an element without its
// attributes, then used as the source of a clone and of an assignment. The order matters, since
// the later steps use the field values that the first load left behind.
TEST_P(NodeCases, LoadDefaultsWriteAndCopies) {
  const Case& c = GetParam();
  // The row only knows a name; the table in NodeClasses.h supplies how to create and assign that
  // class, whether it clones and which type name to expect.
  const NodeClass* nodeClass = vorlan_test::findNodeClass(c.element);
  // This has to be an ASSERT, as it leaves the test before the null pointer is used below. A
  // misspelt element in a row ends up here.
  ASSERT_NE(nodeClass, nullptr) << "no line for " << c.element << " in NodeClasses.h";
  // Starts before the node is created, so the check at the end also covers construction, cloning
  // and assignment. As it is declared before the nodes, it is also destroyed after them.
  vorlan_test::LogCapture log;

  std::unique_ptr<X3D::X3DNode> node(nodeClass->create());
  // The baseline for the rest: whatever is written later must come from load and not from a field
  // that starts with a value other than its default.
  EXPECT_EQ(written(*node), "") << "a new node writes nothing";

  const FakeElement element(c.element, c.attributes);
  node->load(&element);
  // The string starts with the opening of a tag to show that write appends and keeps what is
  // there. For the second Group row it grows from "<Group" to the same text followed by the two
  // box attributes.
  SFString out("<" + std::string(c.element));
  // Compares addresses, since a returned copy would have an equal text but not be the caller's
  // string. The macro evaluates write once, so the attributes are appended once and the next line
  // can check them.
  EXPECT_EQ(&node->write(out), &out);
  EXPECT_EQ(out, "<" + std::string(c.element) + c.written);

  // No row uses an attribute called "other", so for the node this element is as good as empty.
  const FakeElement bare(c.element, {{"other", "1"}});
  // Loads into the same node on purpose, because only fields that already differ from their
  // defaults can show a reset: a Sphere with radius -2 has to keep it. Index lists must not be
  // closed again either. After "0 1 2" was stored as "0 1 2 -1", no second -1 may follow, and a
  // colorIndex "0 1" loaded with colorPerVertex FALSE stays open although this element does not
  // repeat the flag.
  node->load(&bare);
  EXPECT_EQ(written(*node), c.written) << "an absent attribute keeps its field";

  // The caller owns what clone returns. The pointer may be null, which unique_ptr accepts, so both
  // branches below can use it.
  std::unique_ptr<X3DAbstractNode> clone(node->clone());
  if (nodeClass->clones) {
    // clone is declared with the more general X3DAbstractNode, so a cast is needed to reach the
    // X3DNode interface. The result is only borrowed; clone still owns the node.
    auto* copy = dynamic_cast<X3D::X3DNode*>(clone.get());
    // The cast gives null both for a missing clone and for an object that is no X3DNode, so one
    // check covers the two before copy is used.
    ASSERT_NE(copy, nullptr);
    // The text alone would not reveal a clone of the wrong class. TrimmedSurface writes nothing in
    // its rows, and neither would a base class object made by an inherited clone; the type name
    // tells them apart.
    EXPECT_EQ(copy->getTypeName(), nodeClass->typeName);
    EXPECT_EQ(written(*copy), c.written) << "clone";
  } else {
    // For a class marked as not cloning, null is the expected answer and not a failure, so a class
    // that becomes cloneable also needs its flag changed in NodeClasses.h.
    EXPECT_EQ(clone, nullptr);
  }

  // The target is a new node and not the clone, so it starts with the defaults and the text
  // checked below can only have come from the assignment.
  std::unique_ptr<X3D::X3DNode> assigned(nodeClass->create());
  // Goes through the table because both variables are X3DNode here, and assigning them directly
  // would use the operator of that base and miss the fields of the derived class. Both nodes come
  // from the same create, so their classes match.
  nodeClass->assign(*assigned, *node);
  EXPECT_EQ(written(*assigned), c.written) << "assignment";
  EXPECT_EQ(assigned->getTypeName(), nodeClass->typeName);

  // Stands last so that it covers all the steps above. It also means that odd input is accepted
  // silently: an unknown attribute is skipped and a boolean such as "yes" reads as false, both
  // without a message.
  EXPECT_EQ(log.text(), "") << "load and write report nothing";
}

// GoogleTest requires names that are unique within the suite and made of letters, digits and
// underscores. The element alone repeats, so the row's index, counted from 0, is added: the first
// five rows are Group_0 to Group_4 and the next is Scene_5.
std::string caseName(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.element) + "_" + std::to_string(info.index);
}

// ValuesIn takes its length from the array, so a new row becomes a test without any change here.
// The full name of the first one is Table/NodeCases.LoadDefaultsWriteAndCopies/Group_0, which is
// what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Table, NodeCases, testing::ValuesIn(cases), caseName);

// Walks the list of classes instead of the rows, so a class is checked once here however many rows
// it has. It looks at what does not depend on attributes: the registered type and the state of a
// new clone.
TEST(NodeClasses, RegisterTheirNamesAndCloneWhenConcrete) {
  for (const NodeClass& c : vorlan_test::nodeClasses()) {
    // All classes share this one test, so a failure would not say which class it belongs to
    // without the trace. It lasts until the end of the loop's body.
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3D::X3DNode> node(c.create());
    // Borrowed from the node's class and not owned here. The pointer itself is used again below to
    // compare the clone's type.
    const SFType* type = node->getType();
    EXPECT_EQ(type->getName(), c.typeName);
    EXPECT_EQ(type->getComponentName(), c.component);
    EXPECT_EQ(type->getSceneGraphName(), "X3D");
    // Guards the next line against a null parent. Being an ASSERT it ends the whole test, so the
    // classes after the failing one are not checked in that run. X3DNode is in the list as well,
    // so even its type needs a parent.
    ASSERT_NE(type->getParent(), nullptr);
    // Checks only the direct parent. As the classes in between have entries of their own, the
    // chain is covered link by link.
    EXPECT_EQ(type->getParent()->getName(), c.parentType);

    // Gives the original a name so that the check on the clone's name means something; with an
    // unnamed original it would pass even if clone copied the name.
    node->setName("N");
    std::unique_ptr<X3DAbstractNode> clone(node->clone());
    // Compares two truth values, so it fails both when a clone is missing and when a class that
    // should not clone returns one.
    EXPECT_EQ(clone != nullptr, c.clones);
    // The check above does not stop the test, so null has to be ruled out here, for classes that
    // do not clone and for a clone that is unexpectedly missing.
    if (clone) {
      // Compares addresses: the clone has to share the one registered type object, and a second
      // object with the same name would not do.
      EXPECT_EQ(clone->getType(), type);
      // In X3D a name given with DEF identifies one node within its scene, so a clone that kept it
      // would make the name ambiguous. It starts unnamed instead.
      EXPECT_EQ(clone->getName(), "");
      // The clone is not attached to anything yet; whoever asked for it decides where it goes.
      EXPECT_TRUE(clone->getParentList().empty());
    }
  }
}

}  // namespace
