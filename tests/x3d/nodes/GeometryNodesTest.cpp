// The geometry nodes beyond the table of cases: the closing -1 of index lists
// (setters, load and value constructors differ), the property-node slots and
// their messages, copies that share the property nodes, destruction on either
// side, and the parameter order of the value constructors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeClasses.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::FakeElement;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

// ---------------------------------------------------------- index lists

TEST(IndexedFaceSetIndices, SettersCloseWithMinusOneTheColorAndNormalListsOnlyPerVertex) {
  // One case for one list: the setter and getter are member pointers, so a single loop can drive
  // all four lists of IndexedFaceSet. The same setter appears with the flags on and off, because
  // the color and normal lists follow their flag and the other two do not.
  struct Row {
    const char* what;
    void (IndexedFaceSet::*set)(const MFInt32&);
    const MFInt32& (IndexedFaceSet::*get)() const;
    bool perVertex;  // both flags
    MFInt32 given, stored;
  };
  const Row rows[] = {
      {"coordIndex", &IndexedFaceSet::setCoordIndex, &IndexedFaceSet::getCoordIndex, true, {0, 1, 2}, {0, 1, 2, -1}},
      {"coordIndex", &IndexedFaceSet::setCoordIndex, &IndexedFaceSet::getCoordIndex, true, {0, 1, 2, -1}, {0, 1, 2, -1}},
      {"coordIndex", &IndexedFaceSet::setCoordIndex, &IndexedFaceSet::getCoordIndex, true, {}, {-1}},
      {"coordIndex, per face", &IndexedFaceSet::setCoordIndex, &IndexedFaceSet::getCoordIndex, false, {0, 1}, {0, 1, -1}},
      {"texCoordIndex", &IndexedFaceSet::setTexCoordIndex, &IndexedFaceSet::getTexCoordIndex, false, {3, -1, 4}, {3, -1, 4, -1}},
      {"texCoordIndex", &IndexedFaceSet::setTexCoordIndex, &IndexedFaceSet::getTexCoordIndex, true, {}, {-1}},
      {"colorIndex", &IndexedFaceSet::setColorIndex, &IndexedFaceSet::getColorIndex, true, {0, 1}, {0, 1, -1}},
      {"colorIndex", &IndexedFaceSet::setColorIndex, &IndexedFaceSet::getColorIndex, true, {}, {-1}},
      {"colorIndex, per face", &IndexedFaceSet::setColorIndex, &IndexedFaceSet::getColorIndex, false, {0, 1}, {0, 1}},
      {"colorIndex, per face", &IndexedFaceSet::setColorIndex, &IndexedFaceSet::getColorIndex, false, {}, {}},
      {"normalIndex", &IndexedFaceSet::setNormalIndex, &IndexedFaceSet::getNormalIndex, true, {2}, {2, -1}},
      {"normalIndex", &IndexedFaceSet::setNormalIndex, &IndexedFaceSet::getNormalIndex, true, {2, -1}, {2, -1}},
      {"normalIndex, per face", &IndexedFaceSet::setNormalIndex, &IndexedFaceSet::getNormalIndex, false, {2, 5}, {2, 5}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    IndexedFaceSet faces;
    // The flags go in before the list, since the setter looks at them while it stores. Set
    // afterwards, they would leave the per-face rows closed or not according to the node's
    // defaults.
    faces.setColorPerVertex(row.perVertex);
    faces.setNormalPerVertex(row.perVertex);
    (faces.*row.set)(row.given);
    EXPECT_EQ((faces.*row.get)(), row.stored);
    // The stored list given back is stored as it is.
    (faces.*row.set)((faces.*row.get)());
    // The getter returns a reference to the node's own list, so the setter was just handed the
    // member it writes to. It must not clear that member before reading it, and must not add a
    // second -1.
    EXPECT_EQ((faces.*row.get)(), row.stored);
  }
}

// Turning a flag on does not go back over a list stored earlier: {0, 1}, stored while
// colorPerVertex was false, gets no -1 when the flag becomes true. A caller who wants it closed
// has to store the list again.
TEST(IndexedFaceSetIndices, TheFlagCountsWhenTheListIsStoredNotLater) {
  IndexedFaceSet faces;
  faces.setColorPerVertex(false);
  faces.setColorIndex({0, 1});
  faces.setColorPerVertex(true);
  EXPECT_EQ(faces.getColorIndex(), (MFInt32{0, 1}));

  // load takes the flag the node holds when the element does not carry it.
  faces.setNormalPerVertex(false);
  // The element names neither flag, so the two lists part ways: colorPerVertex is still true from
  // above and closes 2 to {2, -1}, while normalPerVertex is false and leaves {4, 5} open.
  const FakeElement element("IndexedFaceSet", {{"normalIndex", "4 5"}, {"colorIndex", "2"}});
  faces.load(&element);
  EXPECT_EQ(faces.getNormalIndex(), (MFInt32{4, 5}));
  EXPECT_EQ(faces.getColorIndex(), (MFInt32{2, -1}));
}

// Attribute order in a file carries no meaning, so load must take the flags first. Going through
// the attributes as they come would store both lists under the old false flags, as {0, 1} and {2,
// 3}, without the -1.
TEST(IndexedFaceSetIndices, LoadReadsTheFlagsOfTheSameElementBeforeTheLists) {
  IndexedFaceSet faces;
  faces.setColorPerVertex(false);
  faces.setNormalPerVertex(false);
  // The flags follow the lists in the element and turn per-vertex on.
  const FakeElement element("IndexedFaceSet", {{"colorIndex", "0 1"},
                                               {"normalIndex", "2 3"},
                                               {"colorPerVertex", "TRUE"},
                                               {"normalPerVertex", "true"}});
  faces.load(&element);
  EXPECT_EQ(faces.getColorIndex(), (MFInt32{0, 1, -1}));
  EXPECT_EQ(faces.getNormalIndex(), (MFInt32{2, 3, -1}));
}

// Both per-vertex flags are true here, yet {0} gets no -1 and the empty normal list stays empty,
// where the setters would store {0, -1} and {-1}. A caller of this constructor has to close the
// lists himself.
TEST(IndexedFaceSetIndices, TheValueConstructorStoresTheListsAsGiven) {
  const IndexedFaceSet faces(nullptr, nullptr, nullptr, nullptr, true, {0}, true, true, {0, 1, 2}, 0.0f, {},
                             true, true, {1, 2});
  EXPECT_EQ(faces.getColorIndex(), (MFInt32{0}));
  EXPECT_EQ(faces.getCoordIndex(), (MFInt32{0, 1, 2}));
  EXPECT_TRUE(faces.getNormalIndex().empty());
  EXPECT_EQ(faces.getTexCoordIndex(), (MFInt32{1, 2}));
}

// IndexedLineSet does not share the rules of IndexedFaceSet. Its coordIndex setter closes a list
// unless it is empty, its colorIndex setter leaves the list alone whatever the flag, load closes
// both, and the constructor closes neither. Merging these paths into one helper would change
// stored values.
TEST(IndexedLineSetIndices, SettersLoadAndConstructorCloseByTheirOwnRules) {
  IndexedLineSet lines;
  lines.setColorIndex({0, 1});
  EXPECT_EQ(lines.getColorIndex(), (MFInt32{0, 1})) << "setColorIndex never closes";
  lines.setCoordIndex({0, 1, 2});
  EXPECT_EQ(lines.getCoordIndex(), (MFInt32{0, 1, 2, -1}));
  lines.setCoordIndex({0, 1, -1});
  EXPECT_EQ(lines.getCoordIndex(), (MFInt32{0, 1, -1}));
  lines.setCoordIndex({});
  EXPECT_TRUE(lines.getCoordIndex().empty()) << "an empty list stays empty through the setter";
  // Stores the node's own closed list again: {4, 5, -1} must come back unchanged, neither emptied
  // nor closed twice.
  lines.setCoordIndex({4, 5});
  lines.setCoordIndex(lines.getCoordIndex());
  EXPECT_EQ(lines.getCoordIndex(), (MFInt32{4, 5, -1}));

  // load closes both lists, also empty ones, whatever colorPerVertex says.
  const FakeElement element("IndexedLineSet",
                            {{"colorIndex", "0 1"}, {"colorPerVertex", "FALSE"}, {"coordIndex", ""}});
  // The empty coordIndex text becomes {-1} here, while setCoordIndex({}) above kept the list
  // empty. The list stored before, {4, 5, -1}, is replaced and not added to.
  lines.load(&element);
  EXPECT_EQ(lines.getColorIndex(), (MFInt32{0, 1, -1}));
  EXPECT_FALSE(lines.getColorPerVertex());
  EXPECT_EQ(lines.getCoordIndex(), (MFInt32{-1}));

  // After the two slots come colorIndex, colorPerVertex, coordIndex and lineWidth. Neither {3} nor
  // {0, 1} gains a -1.
  const IndexedLineSet built(nullptr, nullptr, {3}, false, {0, 1}, 2.0f);
  EXPECT_EQ(built.getColorIndex(), (MFInt32{3}));
  EXPECT_EQ(built.getCoordIndex(), (MFInt32{0, 1}));
  EXPECT_FALSE(built.getColorPerVertex());
  EXPECT_EQ(built.getLineWidth(), 2.0f);
}

// These lists hold one count per fan or strip and no separators, so a closing -1 would read as one
// more count. Both nodes load the same element: each takes the attribute it has a field for and
// passes over the other's, and the element name X does not stop them.
TEST(TriangleCounts, AreNeverClosed) {
  TriangleFanSet fans;
  fans.setFanCount({3, 4});
  EXPECT_EQ(fans.getFanCount(), (MFInt32{3, 4}));
  TriangleStripSet strips;
  strips.setStripCount({});
  EXPECT_TRUE(strips.getStripCount().empty());
  const FakeElement element("X", {{"fanCount", "5"}, {"stripCount", "4 4"}});
  fans.load(&element);
  strips.load(&element);
  EXPECT_EQ(fans.getFanCount(), (MFInt32{5}));
  EXPECT_EQ(strips.getStripCount(), (MFInt32{4, 4}));
}

// ------------------------------------------------------------ child slots

// The classes with property-node slots, and the name their messages give.
struct SlotClass {
  const char* name;
  // The class name in the message prefix. The four composed classes report under their common
  // base, the other two under their own name.
  const char* reportsAs;
  bool composed;  // four slots, removeChild of a node not held reported
};

// The tests below loop over this table, so a class added here must fit them all: a color and a
// coord slot at least, and with composed set also a normal and a texture coordinate slot.
const SlotClass slotClasses[] = {
    {"IndexedFaceSet", "X3DComposedGeometryNode", true},
    {"TriangleSet", "X3DComposedGeometryNode", true},
    {"TriangleFanSet", "X3DComposedGeometryNode", true},
    {"TriangleStripSet", "X3DComposedGeometryNode", true},
    {"IndexedLineSet", "IndexedLineSet", false},
    {"PointSet", "PointSet", false},
};

// Makes a node from the table of node classes by its type name. The name must be one that
// findNodeClass knows, as the result is used at once; the caller owns the new node.
std::unique_ptr<X3DNode> create(const SlotClass& c) {
  return std::unique_ptr<X3DNode>(vorlan_test::findNodeClass(c.name)->create());
}

// The slot is chosen by the type of the child, not by the order of calls. The texture coordinate
// goes in first and the color last, yet the list reads color, coord, normal, texCoord, with empty
// slots left out. A ColorRGBA takes the same slot as a Color.
TEST(GeometrySlots, EachPropertyNodeGoesToItsSlotListedInSlotOrder) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> geometry = create(c);
    EXPECT_TRUE(geometry->getChildList().empty());
    // The property nodes are declared after the geometry and so are destroyed before it. At the
    // end of each round their destructors have to empty the slots of a geometry that is still
    // alive.
    TextureCoordinate texCoord;
    Normal normal;
    Coordinate coord;
    ColorRGBA color;
    LogCapture log;
    if (c.composed) {
      EXPECT_TRUE(geometry->addChild(&texCoord));
      EXPECT_TRUE(geometry->setChild(&normal));
      EXPECT_EQ(geometry->getChildList(), (NodeList{&normal, &texCoord}));
    }
    EXPECT_TRUE(geometry->addChild(&coord));
    EXPECT_TRUE(geometry->addChild(&color));
    if (c.composed) {
      EXPECT_EQ(geometry->getChildList(), (NodeList{&color, &coord, &normal, &texCoord}));
      EXPECT_EQ(texCoord.getParentList(), (NodeList{geometry.get()}));
    } else {
      EXPECT_EQ(geometry->getChildList(), (NodeList{&color, &coord}));
    }
    EXPECT_EQ(coord.getParentList(), (NodeList{geometry.get()}));
    EXPECT_EQ(color.getParentList(), (NodeList{geometry.get()}));
    EXPECT_EQ(log.text(), "");
  }
}

// Both calls pick the slot by type and differ when it is taken: addChild answers false and keeps
// the first color, setChild puts the second in its place. A refused or replaced node must not keep
// the geometry in its parent list, or it would later call on a parent that does not hold it.
TEST(GeometrySlots, AddRefusesAFullSlotSilentlySetReplaces) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> geometry = create(c);
    Color first;
    Color second;
    Coordinate coord;
    LogCapture log;
    EXPECT_TRUE(geometry->addChild(&first));
    EXPECT_FALSE(geometry->addChild(&second));
    EXPECT_EQ(geometry->getChildList(), (NodeList{&first}));
    EXPECT_TRUE(second.getParentList().empty());
    EXPECT_EQ(log.text(), "") << "a full slot refuses without a message";

    // The coord slot is still empty, so this call fills it and leaves the color alone; the next
    // one finds the color slot taken and replaces first.
    EXPECT_TRUE(geometry->setChild(&coord));
    EXPECT_TRUE(geometry->setChild(&second));
    EXPECT_EQ(geometry->getChildList(), (NodeList{&second, &coord}));
    EXPECT_TRUE(first.getParentList().empty()) << "the replaced node loses this parent";
    EXPECT_EQ(second.getParentList(), (NodeList{geometry.get()}));
    // Setting the node that is already held must leave exactly one parent entry, neither a second
    // one nor none.
    EXPECT_TRUE(geometry->setChild(&second)) << "the held node again";
    EXPECT_EQ(second.getParentList(), (NodeList{geometry.get()}));
  }
}

// A refusal has to leave both sides untouched: no slot filled, and no parent entered in the
// refused node. The messages are compared in call order, so the list of expected lines must follow
// the calls above it.
TEST(GeometrySlots, RefuseNullAndOtherNodesWithTheMessagesOfTheirClass) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> geometry = create(c);
    Box box;
    Normal normal;
    Group group;
    LogCapture log;
    EXPECT_FALSE(geometry->addChild(nullptr));
    EXPECT_FALSE(geometry->setChild(nullptr));
    EXPECT_FALSE(geometry->addChild(&box));
    EXPECT_FALSE(geometry->setChild(&group));
    const std::string prefix = std::string("X3D::") + c.reportsAs + "::";
    Lines expected = {prefix + "addChild : cannot add a NULL node!", prefix + "setChild : cannot add a NULL node!",
                      prefix + "addChild : a node of type Box cannot be a child!",
                      prefix + "setChild : a node of type Group cannot be a child!"};
    // The line and point sets have no normal slot and refuse a Normal like any other foreign node.
    // The composed classes would accept it, so they skip this step.
    if (!c.composed) {
      EXPECT_FALSE(geometry->addChild(&normal));
      expected.push_back(prefix + "addChild : a node of type Normal cannot be a child!");
    }
    EXPECT_EQ(log.lines(), expected);
    EXPECT_TRUE(geometry->getChildList().empty());
    EXPECT_TRUE(box.getParentList().empty());
    EXPECT_TRUE(normal.getParentList().empty());
  }
}

// Each removal clears one slot and one parent link: after the color is gone, the coordinate is
// still listed and still held. A successful removal logs nothing.
TEST(GeometrySlots, RemoveEmptiesTheSlotHoldingTheNode) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> geometry = create(c);
    Color color;
    Coordinate coord;
    geometry->addChild(&color);
    geometry->addChild(&coord);
    LogCapture log;
    EXPECT_TRUE(geometry->removeChild(&color));
    EXPECT_EQ(geometry->getChildList(), (NodeList{&coord}));
    EXPECT_TRUE(color.getParentList().empty());
    EXPECT_TRUE(geometry->removeChild(&coord));
    EXPECT_TRUE(geometry->getChildList().empty());
    EXPECT_EQ(log.text(), "");
  }
}

// Slots are matched by node, not by type: other is a Coordinate like the one held, but removing it
// must not empty the slot. The message for it has the same wording as for a Sphere, which fits no
// slot at all. Unlike the addChild and setChild messages, it has no X3D:: in front.
TEST(GeometrySlots, RemoveOfANodeNotHeldIsReportedOnlyByTheComposedNodes) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> geometry = create(c);
    Coordinate held;
    Coordinate other;
    Sphere sphere;
    geometry->addChild(&held);
    LogCapture log;
    EXPECT_FALSE(geometry->removeChild(&other));
    EXPECT_FALSE(geometry->removeChild(&sphere));
    EXPECT_EQ(geometry->getChildList(), (NodeList{&held}));
    EXPECT_EQ(held.getParentList(), (NodeList{geometry.get()}));
    if (c.composed)
      EXPECT_EQ(log.lines(),
                (Lines{"X3DComposedGeometryNode::removeChild : a node of type Coordinate cannot be a child!",
                       "X3DComposedGeometryNode::removeChild : a node of type Sphere cannot be a child!"}));
    else
      EXPECT_EQ(log.text(), "");
  }
}

TEST(GeometrySlots, RemoveOfNullAnswersFalseAndTouchesNothing) {
  // Empty slots must not match null; full ones must not ask it for a type name.
  for (const SlotClass& c : slotClasses) {
    for (bool filled : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (filled ? ", slots filled" : ", slots empty"));
      std::unique_ptr<X3DNode> geometry = create(c);
      Color color;
      Coordinate coord;
      Normal normal;
      TextureCoordinate texCoord;
      if (filled) {
        geometry->addChild(&color);
        geometry->addChild(&coord);
        if (c.composed) {
          geometry->addChild(&normal);
          geometry->addChild(&texCoord);
        }
      }
      // A copy of the list, taken before the call, so that a slot changed by removeChild shows in
      // the comparison below.
      const NodeList before = geometry->getChildList();
      LogCapture log;
      EXPECT_FALSE(geometry->removeChild(nullptr));
      EXPECT_EQ(geometry->getChildList(), before);
      // The composed classes are silent here as well, although they report a real node they do not
      // hold.
      EXPECT_EQ(log.text(), "");
    }
  }
}

// The typed setters keep the two-way link just as setChild does, and null is their way to empty a
// slot: the old node loses its parent and the child list closes the gap, going from four entries
// to three.
TEST(GeometrySlots, SettersTakeNullAndKeepTheParentLists) {
  IndexedFaceSet faces;
  Color color;
  Coordinate coord;
  Normal normal;
  TextureCoordinate texCoord;
  faces.setColor(&color);
  faces.setCoord(&coord);
  faces.setNormal(&normal);
  faces.setTexCoord(&texCoord);
  EXPECT_EQ(faces.getColor(), &color);
  EXPECT_EQ(faces.getCoord(), &coord);
  EXPECT_EQ(faces.getNormal(), &normal);
  EXPECT_EQ(faces.getTexCoord(), &texCoord);
  faces.setNormal(nullptr);
  EXPECT_EQ(faces.getNormal(), nullptr);
  EXPECT_TRUE(normal.getParentList().empty());
  EXPECT_EQ(faces.getChildList(), (NodeList{&color, &coord, &texCoord}));

  IndexedLineSet lines;
  lines.setCoord(&coord);
  lines.setCoord(nullptr);
  EXPECT_EQ(lines.getCoord(), nullptr);
  PointSet points;
  points.setColor(&color);
  EXPECT_EQ(points.getColor(), &color);
  // Parents are listed in the order they were linked. The IndexedLineSet is missing because its
  // color was never set.
  EXPECT_EQ(color.getParentList(), (NodeList{&faces, &points}));
}

// -------------------------------------------------- copies and destruction

TEST(GeometryCopies, ACloneSharesThePropertyNodesAndTheirFields) {
  for (const SlotClass& c : slotClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> source = create(c);
    Color color;
    Coordinate coord(MFVec3f{SFVec3f(0, 0, 0), SFVec3f(1, 0, 0)});
    Normal normal;
    source->setName("G");
    source->addChild(&color);
    source->addChild(&coord);
    if (c.composed) source->addChild(&normal);
    // One element serves all six classes, and a class ignores an attribute it has no field for.
    // The values differ from the defaults, so in a class that has solid or lineWidth the texts
    // compared below are not both empty, and a field lost in the copy would show.
    const FakeElement element(c.name, {{"solid", "FALSE"}, {"lineWidth", "3"}});
    source->load(&element);

    std::unique_ptr<X3DAbstractNode> copy(source->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTypeName(), c.name);
    // The name G stays with the source; the copy starts without one.
    EXPECT_EQ(copy->getName(), "");
    EXPECT_EQ(copy->getChildList(), source->getChildList());
    // The clone holds the same property nodes, not copies of them, so each now has two parents,
    // the source first.
    EXPECT_EQ(coord.getParentList(), (NodeList{source.get(), copy.get()}));
    EXPECT_EQ(color.getParentList(), (NodeList{source.get(), copy.get()}));
    SFString sourceText, copyText;
    source->write(sourceText);
    // The copy is held through the abstract base, so it is cast to reach write. The cast is to a
    // reference and throws if the clone is not an X3DNode.
    dynamic_cast<X3DNode&>(*copy).write(copyText);
    EXPECT_EQ(copyText, sourceText);

    // Deleting the source may take away its own links but not those of the copy, which still lists
    // color and coord, and in the composed classes the normal too.
    source.reset();
    EXPECT_EQ(coord.getParentList(), (NodeList{copy.get()}));
    EXPECT_EQ(copy->getChildList().size(), c.composed ? 3u : 2u);
    copy.reset();
    EXPECT_TRUE(coord.getParentList().empty());
    // The geometries do not own their property nodes. The coordinate outlives both and keeps its
    // two points; had one of them deleted it, this local object would be destroyed twice.
    EXPECT_EQ(coord.getPoint().size(), 2u);
  }
}

TEST(GeometryDestruction, AGeometryLeavesItsPropertyNodesAliveWithOneParentFewer) {
  Coordinate coord;
  Color color;
  // On the heap, so that it can be deleted halfway through the test while the second geometry and
  // the property nodes live on.
  auto* first = new IndexedFaceSet;
  IndexedLineSet second;
  first->setCoord(&coord);
  first->setColor(&color);
  second.setCoord(&coord);
  EXPECT_EQ(coord.getParentList(), (NodeList{first, &second}));
  LogCapture log;
  // The destructor has to unlink itself from both nodes it holds. The coordinate keeps its second
  // parent, the color is left with none.
  delete first;
  EXPECT_EQ(coord.getParentList(), (NodeList{&second}));
  EXPECT_TRUE(color.getParentList().empty());
  EXPECT_EQ(second.getCoord(), &coord);
  EXPECT_EQ(log.text(), "");
}

TEST(GeometryDestruction, APropertyNodeLeavesTheSlotsOfEveryGeometryEmpty) {
  // Run in the sanitizer build too: a slot left pointing at it is a use after free.
  IndexedFaceSet faces;
  TriangleStripSet strips;
  PointSet points;
  // The property nodes are on the heap so that they go before their parents. The coordinate sits
  // in three geometries of different classes, and its destructor has to reach each of them;
  // clearing just the first would leave two dangling slots.
  auto* coord = new Coordinate;
  auto* texCoord = new TextureCoordinate;
  faces.setCoord(coord);
  strips.setCoord(coord);
  points.setCoord(coord);
  faces.setTexCoord(texCoord);
  LogCapture log;
  delete coord;
  delete texCoord;
  EXPECT_EQ(faces.getCoord(), nullptr);
  EXPECT_EQ(strips.getCoord(), nullptr);
  EXPECT_EQ(points.getCoord(), nullptr);
  EXPECT_EQ(faces.getTexCoord(), nullptr);
  EXPECT_TRUE(faces.getChildList().empty());
  EXPECT_EQ(log.text(), "") << "the slots held it: nothing to report";
}

// Assignment makes the slots equal to those of the source, empty ones included: target loses its
// color because source has none. The old nodes must drop target as a parent and the new one must
// gain it, so copying the bare pointers would not do.
TEST(GeometryAssignment, CopiesTheFieldsAndRelinksTheSlots) {
  Coordinate oldCoord, newCoord;
  Color color;
  IndexedFaceSet target, source;
  target.setCoord(&oldCoord);
  target.setColor(&color);
  source.setCoord(&newCoord);
  source.setCoordIndex({0, 1, 2});
  source.setSolid(false);
  target = source;
  EXPECT_EQ(target.getCoord(), &newCoord);
  EXPECT_EQ(target.getColor(), nullptr);
  // The list was closed when source stored it, and it is copied as stored, with a single -1.
  EXPECT_EQ(target.getCoordIndex(), (MFInt32{0, 1, 2, -1}));
  EXPECT_FALSE(target.getSolid());
  EXPECT_TRUE(oldCoord.getParentList().empty());
  EXPECT_TRUE(color.getParentList().empty());
  EXPECT_EQ(newCoord.getParentList(), (NodeList{&source, &target}));

  IndexedLineSet lines, otherLines;
  PointSet points, otherPoints;
  otherLines.setColor(&color);
  otherPoints.setCoord(&oldCoord);
  // lines starts with newCoord, and otherLines has no coordinate. After the assignment lines must
  // be gone from the parent list of newCoord, as the last check shows.
  lines.setCoord(&newCoord);
  lines = otherLines;
  points = otherPoints;
  EXPECT_EQ(lines.getChildList(), (NodeList{&color}));
  EXPECT_EQ(points.getChildList(), (NodeList{&oldCoord}));
  EXPECT_EQ(color.getParentList(), (NodeList{&otherLines, &lines}));
  EXPECT_EQ(newCoord.getParentList(), (NodeList{&source, &target}));
}

// ------------------------------------------------------ value constructors

TEST(GeometryConstructors, TakeTheSlotsFirstThenTheFieldsInAlphabeticalOrder) {
  Color color;
  Coordinate coord;
  Normal normal;
  TextureCoordinate texCoord;
  // The values are chosen to expose swapped parameters: the four lists hold 1, 2, 3 and 4, and the
  // flags in order are ccw false, colorPerVertex true, convex false, normalPerVertex false, solid
  // true.
  IndexedFaceSet faces(&color, &coord, &normal, &texCoord, false, {1}, true, false, {2}, 0.5f, {3},
                             false, true, {4});
  EXPECT_EQ(faces.getTypeName(), "IndexedFaceSet");
  EXPECT_EQ(faces.getColor(), &color);
  EXPECT_EQ(faces.getCoord(), &coord);
  EXPECT_EQ(faces.getNormal(), &normal);
  EXPECT_EQ(faces.getTexCoord(), &texCoord);
  EXPECT_EQ(coord.getParentList(), (NodeList{&faces}));
  SFString text;
  faces.write(text);
  // write has its own field order, with ccw and normalPerVertex ahead of colorIndex, unlike the
  // alphabetical parameters. colorPerVertex and solid are at their default true and so are left
  // out, and the lists show no -1 because the constructor added none.
  EXPECT_EQ(text, R"( ccw="FALSE" normalPerVertex="FALSE" colorIndex="1" convex="FALSE" coordIndex="2")"
                  R"( creaseAngle="0.5" normalIndex="3" texCoordIndex="4")");

  TriangleSet triangles(nullptr, &coord, nullptr, nullptr, true, false, true, 0.25f, true, false);
  text.clear();
  EXPECT_EQ(triangles.write(text), R"( colorPerVertex="FALSE" solid="FALSE" creaseAngle="0.25")");
  EXPECT_EQ(triangles.getChildList(), (NodeList{&coord}));

  // The class's own list takes its place in the alphabet: fanCount comes before normalPerVertex,
  // while stripCount further down comes last, after solid.
  const TriangleFanSet fans(nullptr, nullptr, nullptr, nullptr, true, true, false, 0.0f, {3, 3}, false, true);
  text.clear();
  EXPECT_EQ(fans.write(text), R"( normalPerVertex="FALSE" convex="FALSE" fanCount="3 3")");

  const TriangleStripSet strips(nullptr, nullptr, nullptr, nullptr, false, true, true, 0.0f, true, false, {4});
  text.clear();
  EXPECT_EQ(strips.write(text), R"( ccw="FALSE" solid="FALSE" stripCount="4")");

  IndexedLineSet lines(&color, &coord, {0}, false, {0, 1}, 2.0f);
  text.clear();
  EXPECT_EQ(lines.write(text), R"( colorIndex="0" colorPerVertex="FALSE" coordIndex="0 1" lineWidth="2")");
  PointSet points(&color, &coord);
  EXPECT_EQ(points.getChildList(), (NodeList{&color, &coord}));
  // The parents appear in the order of construction. The fans and strips were given null slots and
  // are absent.
  EXPECT_EQ(coord.getParentList(), (NodeList{&faces, &triangles, &lines, &points}));
}

TEST(GeometryConstructors, OfThePrimitivesTakeTheirFieldsInFieldOrder) {
  // Two neighbouring floats are easy to swap without a compiler error. The radius 1 is the default
  // and is not written; if the two were swapped, the height would come out as 1 and the radius as
  // 5.
  const Cylinder cylinder(true, 1.0f, 5.0f, true, false);
  EXPECT_EQ(cylinder.getHeight(), 5.0f) << "radius comes before height";
  SFString text;
  EXPECT_EQ(cylinder.write(text), R"( height="5" top="FALSE")");

  const Cone cone(0.5f, 3.0f, false, true);
  text.clear();
  EXPECT_EQ(cone.write(text), R"( bottomRadius="0.5" height="3" side="FALSE")");

  // The size given equals the default, so nothing is written.
  const Box box(SFVec3f(2, 2, 2));
  text.clear();
  EXPECT_EQ(box.write(text), "");
  const Sphere sphere(0.75f);
  text.clear();
  EXPECT_EQ(sphere.write(text), R"( radius="0.75")");
  for (const X3DNode* node : std::vector<const X3DNode*>{&cylinder, &cone, &box, &sphere})
    EXPECT_EQ(node->getType()->getComponentName(), "Geometry3D") << node->getTypeName();
}

// load and write are called through a reference to the base and still have to reach coordIndex, a
// field of IndexedFaceSet itself. The list is closed on the way in, just as with a direct call.
TEST(GeometryLoad, ThroughTheComposedBaseReachesTheClassesOwnFields) {
  IndexedFaceSet faces;
  X3DComposedGeometryNode& composed = faces;
  const FakeElement element("IndexedFaceSet", {{"coordIndex", "0 1 2"}, {"ccw", "false"}});
  composed.load(&element);
  EXPECT_EQ(faces.getCoordIndex(), (MFInt32{0, 1, 2, -1}));
  EXPECT_FALSE(faces.getCcw());
  SFString text;
  EXPECT_EQ(composed.write(text), R"( ccw="FALSE" coordIndex="0 1 2 -1")");
  // A null element is accepted and changes nothing: the list loaded before is neither cleared nor
  // reset to a default.
  faces.load(nullptr);
  EXPECT_EQ(faces.getCoordIndex(), (MFInt32{0, 1, 2, -1}));
}

}  // namespace
