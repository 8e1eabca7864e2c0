// Shape and Appearance: which node goes into which slot, the silent refusal of
// a full slot, the messages of refused nodes, and the links that copies,
// assignment and destruction leave. Also the value constructors of the
// appearance's property nodes, whose parameter order the written text shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::cloneOf;
using vorlan_test::written;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

/// A geometry for the shape's geometry slot.
class TestGeometry : public X3DGeometryNode {
public:
  // A copy made by clone() does not run this body, because the copy constructor is defaulted, so
  // the type name of a clone comes from what the base class copies.
  TestGeometry() { defineTypeName(this, "TestGeometry", "Test", ""); }
  X3DAbstractNode* clone() const override { return new TestGeometry(*this); }

protected:
  // Protected, so outside code can copy a node only through clone().
  TestGeometry(const TestGeometry& other) = default;
};

// ------------------------------------------------------------------- Shape

TEST(ShapeSlots, GeometryAndAppearanceGoToTheirSlotsListedInSlotOrder) {
  // The shape is declared first and so destroyed last: at the end of the test the children go away
  // while the shape still holds them, and their destructors have to clear its slots. Tests that
  // declare the children first run the opposite order.
  Shape shape;
  TestGeometry geometry;
  Appearance appearance;
  LogCapture log;
  // The appearance goes in before the geometry, yet the list below starts with the geometry, so
  // the order comes from the slots and not from the calls.
  EXPECT_TRUE(shape.addChild(&appearance));
  EXPECT_TRUE(shape.addChild(&geometry));
  EXPECT_EQ(shape.getGeometry(), &geometry);
  EXPECT_EQ(shape.getAppearance(), &appearance);
  EXPECT_EQ(shape.getChildList(), (NodeList{&geometry, &appearance}));
  EXPECT_EQ(geometry.getParentList(), (NodeList{&shape}));
  EXPECT_EQ(log.text(), "");
}

TEST(ShapeSlots, AddToAFullGeometrySlotFailsSilentlyWhileAppearanceIsEmpty) {
  Shape shape;
  TestGeometry first, second;
  shape.addChild(&first);
  LogCapture log;
  // The class of a node picks its slot, so the empty appearance slot is no way out for a second
  // geometry. addChild does not replace, and with nothing logged the return value is the only sign
  // of the refusal.
  EXPECT_FALSE(shape.addChild(&second));
  EXPECT_EQ(shape.getGeometry(), &first);
  EXPECT_EQ(shape.getAppearance(), nullptr);
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_EQ(log.text(), "");
}

TEST(ShapeSlots, SetChildReplacesTheGeometryAndTheOldOneLosesTheShape) {
  Shape shape;
  TestGeometry first;
  Coordinate notGeometry;
  // On the heap because the test deletes it while the shape is still alive; a local would be
  // destroyed a second time at the end of the scope.
  auto* second = new TestGeometry;
  EXPECT_TRUE(shape.setChild(&first));
  EXPECT_TRUE(shape.setChild(second));
  EXPECT_EQ(shape.getGeometry(), second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second->getParentList(), (NodeList{&shape}));
  // A null here empties the slot and drops the back link, whereas setChild(nullptr) is refused.
  // The node itself is not deleted: it is put back two lines further down.
  shape.setGeometry(nullptr);
  EXPECT_TRUE(second->getParentList().empty());
  // The slot must be filled again before the delete, otherwise the null check after it would pass
  // merely because of the clearing above.
  shape.setGeometry(second);
  delete second;
  EXPECT_EQ(shape.getGeometry(), nullptr);
  EXPECT_TRUE(shape.getChildList().empty());
}

TEST(ShapeSlots, ABoxSetAfterAFaceSetIsTheGeometry) {
  Shape shape;
  IndexedFaceSet faces;
  Box box;
  Coordinate coordinate;
  faces.addChild(&coordinate);
  LogCapture log;
  EXPECT_TRUE(shape.setChild(&faces));
  EXPECT_TRUE(shape.setChild(&box));
  // The box has just pushed the face set out, so the face set has no parent at this point and is
  // still turned away, because addChild looks at whether the slot is taken.
  EXPECT_FALSE(shape.addChild(&faces)) << "the full geometry slot decides";
  EXPECT_EQ(shape.getGeometry(), &box);
  EXPECT_TRUE(faces.getParentList().empty());
  EXPECT_EQ(box.getParentList(), (NodeList{&shape}));
  EXPECT_FALSE(shape.setChild(&coordinate)) << "a property node is no geometry";
  // Two calls failed but only one line is logged: a full slot is silent, while a node of an
  // unsuitable class is reported.
  EXPECT_EQ(log.lines(), (Lines{"X3D::X3DShapeNode::setChild : a node of type Coordinate cannot be a child!"}));
}

TEST(ShapeSlots, RefuseOtherNodesWithTheShapeNodeMessages) {
  Shape shape;
  Material material;
  Transform transform;
  LogCapture log;
  EXPECT_FALSE(shape.addChild(nullptr));
  EXPECT_FALSE(shape.setChild(nullptr));
  EXPECT_FALSE(shape.addChild(&material));
  EXPECT_FALSE(shape.setChild(&transform));
  EXPECT_FALSE(shape.removeChild(&material));
  EXPECT_FALSE(shape.removeChild(nullptr));
  // Six calls fail and four lines appear, as both removeChild failures are silent. The prefix
  // names X3DShapeNode although the object is a Shape, so moving these calls into the subclass
  // would change the text.
  EXPECT_EQ(log.lines(), (Lines{"X3D::X3DShapeNode::addChild : cannot add a NULL node!",
                                "X3D::X3DShapeNode::setChild : cannot add a NULL node!",
                                "X3D::X3DShapeNode::addChild : a node of type Material cannot be a child!",
                                "X3D::X3DShapeNode::setChild : a node of type Transform cannot be a child!"}));
  EXPECT_TRUE(shape.getChildList().empty());
  EXPECT_TRUE(material.getParentList().empty());
}

TEST(ShapeSlots, RemoveChildClearsTheSlotHoldingTheNode) {
  Shape shape;
  TestGeometry geometry;
  Appearance appearance;
  shape.addChild(&geometry);
  shape.addChild(&appearance);
  EXPECT_TRUE(shape.removeChild(&appearance));
  EXPECT_EQ(shape.getAppearance(), nullptr);
  EXPECT_TRUE(appearance.getParentList().empty());
  // The first removal emptied the slot, so removing the same node again finds nothing and returns
  // false, leaving the geometry alone.
  EXPECT_FALSE(shape.removeChild(&appearance));
  EXPECT_EQ(shape.getChildList(), (NodeList{&geometry}));
}

TEST(ShapeNodes, ValueConstructorsLinkTheChildren) {
  TestGeometry geometry;
  Appearance appearance;
  Shape shape(&geometry, &appearance, SFVec3f(0, 1, 0), SFVec3f(2, 2, 2));
  EXPECT_EQ(shape.getChildList(), (NodeList{&geometry, &appearance}));
  EXPECT_EQ(appearance.getParentList(), (NodeList{&shape}));
  // Only the fields show up in this text; the two linked children add nothing to it.
  EXPECT_EQ(written(shape), R"( bboxCenter="0 1 0" bboxSize="2 2 2")");
  EXPECT_EQ(shape.getTypeName(), "Shape");

  // A null argument leaves its slot empty and puts no null entry into the child list. The
  // appearance now has two parents, listed in the order in which they were linked.
  X3DShapeNode bare(nullptr, &appearance);
  EXPECT_EQ(bare.getChildList(), (NodeList{&appearance}));
  EXPECT_EQ(appearance.getParentList(), (NodeList{&shape, &bare}));
}

// -------------------------------------------------------------- Appearance

TEST(AppearanceSlots, EachNodeGoesToTheSlotOfItsClassListedInSlotOrder) {
  Appearance appearance;
  Material material;
  ImageTexture texture;
  TextureTransform transform;
  LineProperties line;
  FillProperties fill;
  LogCapture log;
  // The nodes go in as fill, transform, line, texture, material, which differs from the slot order
  // expected below. On an empty slot setChild and addChild have the same effect.
  EXPECT_TRUE(appearance.setChild(&fill));
  EXPECT_TRUE(appearance.setChild(&transform));
  EXPECT_EQ(appearance.getTextureTransform(), &transform);
  // This has to be checked before the texture is added; later getTexture() is not null anyway and
  // would not tell where the transform went.
  EXPECT_EQ(appearance.getTexture(), nullptr) << "a texture transform is no texture";
  EXPECT_TRUE(appearance.addChild(&line));
  EXPECT_TRUE(appearance.addChild(&texture));
  EXPECT_TRUE(appearance.addChild(&material));
  EXPECT_EQ(appearance.getMaterial(), &material);
  EXPECT_EQ(appearance.getTexture(), &texture);
  EXPECT_EQ(appearance.getLineProperties(), &line);
  EXPECT_EQ(appearance.getFillProperties(), &fill);
  EXPECT_EQ(appearance.getChildList(), (NodeList{&material, &texture, &transform, &line, &fill}));
  // Each child must name the appearance exactly once, so an add that linked a node twice would
  // fail here even if the child list looked right.
  for (X3DAbstractNode* child : appearance.getChildList())
    EXPECT_EQ(child->getParentList(), (NodeList{&appearance})) << child->getTypeName();
  EXPECT_EQ(log.text(), "");
}

TEST(AppearanceSlots, ASecondMaterialIsRefusedSilentlyWhileOtherSlotsAreEmpty) {
  Appearance appearance;
  Material first, second;
  EXPECT_TRUE(appearance.addChild(&first));
  LogCapture log;
  EXPECT_FALSE(appearance.addChild(&second));
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(appearance.getChildList(), (NodeList{&first}));
  EXPECT_TRUE(second.getParentList().empty());

  // The earlier refusal left no link on the second material, so it can still be set now. Replacing
  // has to work on both sides: the old material loses its parent and the new one gains it once.
  EXPECT_TRUE(appearance.setChild(&second)) << "setChild replaces";
  EXPECT_EQ(appearance.getMaterial(), &second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second.getParentList(), (NodeList{&appearance}));
}

TEST(AppearanceSlots, RefuseOtherNodesWithTheAppearanceMessages) {
  Appearance appearance, other;
  Color color;
  TextureCoordinate coordinates;
  LogCapture log;
  EXPECT_FALSE(appearance.addChild(nullptr));
  EXPECT_FALSE(appearance.setChild(nullptr));
  EXPECT_FALSE(appearance.addChild(&other));
  EXPECT_FALSE(appearance.setChild(&coordinates));
  EXPECT_FALSE(appearance.removeChild(&color));
  EXPECT_FALSE(appearance.removeChild(nullptr));
  // As with the shape, the two removeChild calls fail without a line, so six failures give four
  // messages. An appearance is refused as a child of another one because its class matches none of
  // the five slots.
  EXPECT_EQ(log.lines(),
            (Lines{"X3D::Appearance::addChild : cannot add a NULL node!",
                   "X3D::Appearance::setChild : cannot add a NULL node!",
                   "X3D::Appearance::addChild : a node of type Appearance cannot be a child!",
                   "X3D::Appearance::setChild : a node of type TextureCoordinate cannot be a child!"}));
  EXPECT_TRUE(appearance.getChildList().empty());
  EXPECT_TRUE(other.getParentList().empty());
}

TEST(AppearanceSlots, RemoveChildClearsOnlyTheSlotHoldingTheNode) {
  Appearance appearance;
  Material material;
  ImageTexture texture, notHeld;
  appearance.addChild(&material);
  appearance.addChild(&texture);
  LogCapture log;
  // This texture has the same class as the one held, so removal must compare the node itself;
  // choosing the slot by class and clearing it would drop the wrong texture.
  EXPECT_FALSE(appearance.removeChild(&notHeld));
  EXPECT_TRUE(appearance.removeChild(&texture));
  EXPECT_TRUE(texture.getParentList().empty());
  EXPECT_EQ(appearance.getChildList(), (NodeList{&material}));
  EXPECT_EQ(log.text(), "");
}

TEST(AppearanceSlots, TheValueConstructorFillsTheFiveSlots) {
  Material material;
  ImageTexture texture;
  TextureTransform transform;
  LineProperties line;
  FillProperties fill;
  Appearance appearance(&material, &texture, &transform, &line, &fill);
  EXPECT_EQ(appearance.getChildList(), (NodeList{&material, &texture, &transform, &line, &fill}));
  EXPECT_EQ(fill.getParentList(), (NodeList{&appearance}));
  // With nulls in the first, second and fourth place, the list shrinks to the two nodes given and
  // keeps no gaps, so an index in it does not identify a slot.
  Appearance partial(nullptr, nullptr, &transform, nullptr, &fill);
  EXPECT_EQ(partial.getChildList(), (NodeList{&transform, &fill}));
  EXPECT_EQ(partial.getTypeName(), "Appearance");
}

// ------------------------------------------------- copies and destruction

TEST(ShapeLinks, ClonesShareGeometryAndAppearance) {
  TestGeometry geometry;
  Appearance appearance;
  Material material;
  appearance.addChild(&material);
  // Held by a pointer so that the source can be destroyed in the middle of the test while its copy
  // lives on.
  auto source = std::make_unique<Shape>(&geometry, &appearance, SFVec3f(1, 2, 3), SFVec3f(4, 5, 6));
  // Cloning is shallow: the copy points to the same geometry and appearance and registers itself
  // as a further parent of both.
  std::unique_ptr<Shape> copy = cloneOf(*source);
  EXPECT_EQ(copy->getChildList(), (NodeList{&geometry, &appearance}));
  EXPECT_EQ(copy->getBBoxCenter(), SFVec3f(1, 2, 3));
  EXPECT_EQ(appearance.getParentList(), (NodeList{source.get(), copy.get()}));

  std::unique_ptr<Appearance> appearanceCopy = cloneOf(appearance);
  EXPECT_EQ(appearanceCopy->getChildList(), (NodeList{&material}));
  EXPECT_EQ(material.getParentList(), (NodeList{&appearance, appearanceCopy.get()}));
  // Parents are not copied. Both shapes still hold the original appearance, so its clone begins
  // without any parent, though it is linked to the shared material.
  EXPECT_TRUE(appearanceCopy->getParentList().empty());

  // A dying parent takes only itself out of its children's parent lists. It does not delete the
  // children, which stay with the copy.
  source.reset();
  EXPECT_EQ(geometry.getParentList(), (NodeList{copy.get()}));
  appearanceCopy.reset();
  EXPECT_EQ(material.getParentList(), (NodeList{&appearance}));
}

TEST(ShapeLinks, ANodeHeldByTwoParentsLeavesBothEmptyWhenDeleted) {
  Appearance first, second;
  Shape shape;
  auto* material = new Material;
  auto* appearance = new Appearance;
  first.addChild(material);
  second.addChild(material);
  shape.addChild(appearance);
  // The clone must exist before the deletes, as it makes the appearance a node with two parents.
  std::unique_ptr<Shape> copy = cloneOf(shape);
  // The destructor has to clear the slot in every parent, not just the first; a parent left out
  // would keep a pointer to freed memory.
  delete material;
  delete appearance;
  EXPECT_EQ(first.getMaterial(), nullptr);
  EXPECT_EQ(second.getMaterial(), nullptr);
  EXPECT_EQ(shape.getAppearance(), nullptr);
  EXPECT_EQ(copy->getAppearance(), nullptr);
}

TEST(ShapeLinks, DeletingThroughTheBoundedPartUnlinksBothWays) {
  Group parent;
  TestGeometry geometry;
  auto* shape = new Shape(&geometry, nullptr, SFVec3f(), SFVec3f(-1, -1, -1));
  parent.addChild(shape);
  X3DBoundedObject* bounded = shape;
  // Deleting through a base pointer is defined only if that base has a virtual destructor. With it
  // the whole Shape is destroyed, which takes it out of the group above and out of the geometry's
  // parent list below.
  delete bounded;
  EXPECT_TRUE(parent.getChildList().empty());
  EXPECT_TRUE(geometry.getParentList().empty());
}

TEST(ShapeLinks, AssignmentRelinksEverySlot) {
  TestGeometry oldGeometry, newGeometry;
  Material oldMaterial, newMaterial;
  ImageTexture texture;
  Shape target(&oldGeometry, nullptr, SFVec3f(), SFVec3f(-1, -1, -1));
  Shape source(&newGeometry, nullptr, SFVec3f(0, 1, 0), SFVec3f(-1, -1, -1));
  // Copying the slot pointers alone would not do: the target must leave the old geometry's parent
  // list and enter the new one's. It stands after the source there, because the source was linked
  // first.
  target = source;
  EXPECT_EQ(target.getGeometry(), &newGeometry);
  EXPECT_EQ(target.getBBoxCenter(), SFVec3f(0, 1, 0));
  EXPECT_TRUE(oldGeometry.getParentList().empty());
  EXPECT_EQ(newGeometry.getParentList(), (NodeList{&source, &target}));

  Appearance to(&oldMaterial, &texture, nullptr, nullptr, nullptr);
  Appearance from(&newMaterial, nullptr, nullptr, nullptr, nullptr);
  // An empty slot in the source empties the target's slot too, so the texture is unlinked rather
  // than kept.
  to = from;
  EXPECT_EQ(to.getChildList(), (NodeList{&newMaterial}));
  EXPECT_TRUE(oldMaterial.getParentList().empty());
  EXPECT_TRUE(texture.getParentList().empty());
  EXPECT_EQ(newMaterial.getParentList(), (NodeList{&from, &to}));
}

// ------------------------------------------------------ value constructors

TEST(AppearanceValues, ConstructorsTakeTheFieldsInTheirOrder) {
  // All six values differ, so swapping any two parameters of the same type would change the
  // written text.
  const Material material(0.5f, SFColor(1, 0, 0), SFColor(0, 1, 0), 0.75f, SFColor(0, 0, 1), 0.25f);
  EXPECT_EQ(written(material),
            R"( ambientIntensity="0.5" diffuseColor="1 0 0" emissiveColor="0 1 0" shininess="0.75" specularColor="0 0 1" transparency="0.25")");
  // A field equal to its default is left out when writing, and with these six values nothing
  // remains to be written.
  EXPECT_EQ(written(Material(0.2f, SFColor(0.8f, 0.8f, 0.8f), SFColor(), 0.2f, SFColor(), 0)), "");

  // The text is compared character by character, including the spaces around the equal signs that
  // this node and LineProperties write and Material does not.
  EXPECT_EQ(written(FillProperties("HATCHED", 2, SFColor(0, 0, 0))),
            R"( fillStyle = "HATCHED" hatchStyle = "2" hatchColor = "0 0 0")");
  EXPECT_EQ(written(LineProperties(3, 1.5f)), R"( lineStyle = "3" width = "1.5")");

  const TextureTransform transform(SFVec2f(0.5f, 0.5f), 0, SFVec2f(1, 1), SFVec2f(0, 0));
  // Only the center differs from its default here. The next case is the reverse: the default
  // center is omitted, and rotation, scale and translation appear in parameter order.
  EXPECT_EQ(written(transform), R"( center="0.5 0.5")");
  EXPECT_EQ(written(TextureTransform(SFVec2f(), 1, SFVec2f(2, 3), SFVec2f(4, 5))),
            R"( rotation="1" scale="2 3" translation="4 5")");
  EXPECT_EQ(transform.getTypeName(), "TextureTransform");
  EXPECT_EQ(transform.getType()->getComponentName(), "Texturing");
}

TEST(AppearanceValues, ImageTextureThroughItsUrlPartReadsAndWritesItAll) {
  ImageTexture texture;
  X3DUrlObject* url = &texture;
  const vorlan_test::FakeElement element("ImageTexture", {{"repeatT", "FALSE"}, {"url", R"("a.jpg")"}});
  // The call goes through the url base, yet repeatT is read as well, so load must dispatch to the
  // full ImageTexture. The element has no repeatS, which therefore stays true.
  url->load(&element);
  EXPECT_FALSE(texture.getRepeatT());
  EXPECT_TRUE(texture.getRepeatS());
  EXPECT_EQ(texture.getUrl(), (MFString{"a.jpg"}));
  SFString out;
  url->write(out);
  // repeatS is true and omitted. The url value contains double quotes around its string, so the
  // attribute is enclosed in single ones.
  EXPECT_EQ(out, R"( repeatT="FALSE" url='"a.jpg"')");

  Appearance appearance;
  auto* owned = new ImageTexture;
  appearance.addChild(owned);
  // Again a delete through a secondary base, this time with the parent alive, whose texture slot
  // has to end up empty.
  delete static_cast<X3DUrlObject*>(owned);
  EXPECT_EQ(appearance.getTexture(), nullptr);
}

}  // namespace
