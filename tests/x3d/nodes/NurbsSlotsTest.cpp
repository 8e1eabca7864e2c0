// The child slots of the NURBS nodes: which node goes where, the quiet and the
// reported refusals with their exact messages, removal, and the links that
// copies, deep clones, destruction and assignment leave. Run it in the
// sanitizer build too: a dangling pointer shows there as a use after free.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::cloneOf;
using vorlan_test::FakeElement;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

// The messages of a refusal by `className`'s operation.
Lines refusals(const std::string& className, const std::string& operation, const std::string& type) {
  // Returns two lines in a fixed order, the refusal of a wrong type and then that of null, and
  // callers pick by index. For "Contour2D", "addChild" and "Group" the first is
  // "X3D::Contour2D::addChild : a node of type Group cannot be a child!".
  const std::string prefix = "X3D::" + className + "::" + operation;
  return {prefix + " : a node of type " + type + " cannot be a child!", prefix + " : cannot add a NULL node!"};
}

// ------------------------------------------- Contour2D and NurbsGroup lists

TEST(Contour2DSlots, TakesBothContourPiecesIntoItsChildrenAlsoTwice) {
  Contour2D contour;
  NurbsCurve2D curve;
  ContourPolyline2D polyline;
  LogCapture log;
  // For a child list setChild appends just as addChild does and replaces nothing, which is why the
  // curve ends up in it twice.
  EXPECT_TRUE(contour.setChild(&curve));
  EXPECT_TRUE(contour.addChild(&polyline));
  EXPECT_TRUE(contour.setChild(&curve));
  EXPECT_EQ(contour.getChildren(), (X3DNodeList{&curve, &polyline, &curve}));
  EXPECT_EQ(contour.getChildList(), (NodeList{&curve, &polyline, &curve}));
  EXPECT_EQ(curve.getParentList(), (NodeList{&contour, &contour}));

  // Takes out the first occurrence alone: curve, polyline, curve becomes polyline, curve. One
  // parent entry goes with it, so the number of entries keeps matching the number of holdings.
  EXPECT_TRUE(contour.removeChild(&curve));
  EXPECT_EQ(contour.getChildList(), (NodeList{&polyline, &curve}));
  EXPECT_EQ(curve.getParentList(), (NodeList{&contour}));
  // Removing a node that is not held returns false and logs nothing, unlike a refused addChild or
  // setChild in this class.
  EXPECT_FALSE(contour.removeChild(&contour));
  EXPECT_EQ(log.text(), "");
}

// Each grouping class of the component, with a node it takes and nodes it refuses.
struct GroupCase {
  // Also the class name that begins the expected messages, so it must be spelled as the class
  // reports itself. The nodes from both function pointers belong to the caller.
  const char* name;
  X3DNode* (*create)();
  X3DNode* (*accepted)();
};

// Gives the creators of different classes the one signature that GroupCase stores; the conversion
// to X3DNode* happens in the return.
template <class T>
X3DNode* make() {
  return new T;
}

const GroupCase groupCases[] = {
    {"Contour2D", &make<Contour2D>, &make<ContourPolyline2D>},
    {"NurbsGroup", &make<NurbsGroup>, &make<NurbsSurface>},
};

TEST(NurbsGroupingSlots, RefuseOtherNodesAndNullWithTheirClassesMessages) {
  for (const GroupCase& c : groupCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> parent(c.create());
    // Declared after the parent and therefore destroyed before it, while the parent still holds it
    // twice. Its destructor empties those places first.
    std::unique_ptr<X3DNode> accepted(c.accepted());
    NurbsCurve curve;          // a 3-D curve is no contour piece
    TrimmedSurface trimmed;    // a parametric geometry, but no NurbsSurface
    Group group;               // a child node: the grouping base would take it
    LogCapture log;
    Lines expected;
    for (const char* operation : {"addChild", "setChild"}) {
      const bool set = std::string(operation) == "setChild";
      // Two operations with four nodes each give eight messages, in this order. The casts give the
      // braced list a single element type, which the loop needs to deduce it, the null pointer
      // included.
      for (X3DNode* node : {static_cast<X3DNode*>(&curve), static_cast<X3DNode*>(&trimmed),
                            static_cast<X3DNode*>(&group), static_cast<X3DNode*>(nullptr)}) {
        X3DAbstractNode* child = node;
        EXPECT_FALSE(set ? parent->setChild(child) : parent->addChild(child));
        // For null the empty type name lands in the first line, which is then not used.
        const Lines both = refusals(c.name, operation, node ? node->getTypeName() : "");
        expected.push_back(node ? both[0] : both[1]);
      }
    }
    EXPECT_EQ(log.lines(), expected);
    EXPECT_TRUE(parent->getChildList().empty());
    // A refusal must leave no half-made link: neither a child in the parent nor a parent in the
    // node.
    EXPECT_TRUE(group.getParentList().empty());

    X3DAbstractNode* child = accepted.get();
    EXPECT_TRUE(parent->addChild(child));
    EXPECT_TRUE(parent->setChild(child));
    EXPECT_EQ(parent->getChildList(), (NodeList{child, child}));
    // Still the eight lines from the refusals.
    EXPECT_EQ(log.lines().size(), expected.size()) << "accepting writes nothing";
  }
}

TEST(NurbsGroupingSlots, AreChildNodesThemselves) {
  Group group;
  Contour2D contour;
  NurbsGroup nurbs;
  // The narrow choice of children limits what these two classes hold and not where they can sit:
  // an ordinary Group takes both.
  EXPECT_TRUE(group.addChild(&contour));
  EXPECT_TRUE(group.addChild(&nurbs));
  EXPECT_EQ(group.getChildList(), (NodeList{&contour, &nurbs}));
}

TEST(NurbsGroupSlots, TesselationScaleHasItsOwnGetterName) {
  NurbsGroup group(SFVec3f(0, 1, 0), SFVec3f(2, 2, 2), 0.5f);
  // The constructor argument, the setTesselationScale() setter and this getter all deal with the
  // same value, although the getter's name lacks the "Scale".
  EXPECT_EQ(group.getTesselation(), 0.5f);
  group.setTesselationScale(2.0f);
  EXPECT_EQ(group.getTesselation(), 2.0f);
  EXPECT_EQ(group.getBBoxCenter(), SFVec3f(0, 1, 0));
}

TEST(Contour2DParts, TheBoxIsReachedOnlyThroughTheBoundedPart) {
  Contour2D contour;
  X3DNode* node = &contour;
  X3DBoundedObject* bounded = &contour;
  const FakeElement element("Contour2D", {{"bboxSize", "2 2 2"}});
  // The same object is loaded through two of its bases. For Contour2D these are separate
  // functions, so the call chosen depends on the pointer's type, unlike Group and Switch in
  // NodeLinksTest.cpp, where the mixin call reaches the load of the node.
  node->load(&element);
  // All minus one is the box size before anything is loaded, so the value shows that nothing was
  // read.
  EXPECT_EQ(contour.getBBoxSize(), SFVec3f(-1, -1, -1)) << "the node reads nothing";
  bounded->load(&element);
  EXPECT_EQ(contour.getBBoxSize(), SFVec3f(2, 2, 2));
  SFString nodeText, boundedText;
  node->write(nodeText);
  bounded->write(boundedText);
  // Writing is split in the same way: the box is set by now, yet the node side gives no text and
  // just the bounded side writes it.
  EXPECT_EQ(nodeText, "");
  EXPECT_EQ(boundedText, R"( bboxSize="2 2 2")");
}

// ------------------------------------------------------------ NurbsSurface

TEST(NurbsSurfaceSlot, AddFillsAnEmptySlotAndRefusesEverythingElseQuietly) {
  NurbsSurface surface;
  TextureCoordinate first;
  NurbsTextureSurface second;
  Coordinate coordinate;
  NurbsSurface other;
  Box box;
  LogCapture log;
  // Tried while the slot is still empty, so the refusal is about the type. The second texture
  // coordinate node below has a suitable type and is refused because the slot is full.
  EXPECT_FALSE(surface.addChild(&box));
  EXPECT_TRUE(surface.addChild(&first));
  EXPECT_FALSE(surface.addChild(&second)) << "full";
  EXPECT_FALSE(surface.addChild(&coordinate)) << "another property";
  EXPECT_FALSE(surface.addChild(&other)) << "a geometry";
  EXPECT_FALSE(surface.addChild(nullptr));
  // In this class addChild stays silent for a wrong type, a full slot and null. The next test
  // shows that setChild reports wrong types and null.
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(surface.getTexCoord(), &first);
  EXPECT_EQ(surface.getChildList(), (NodeList{&first}));
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_TRUE(coordinate.getParentList().empty());
}

TEST(NurbsSurfaceSlot, SetReplacesAndReportsWhatItRefuses) {
  NurbsSurface surface;
  TextureCoordinate first;
  NurbsTextureSurface second;
  Coordinate coordinate;
  LogCapture log;
  EXPECT_TRUE(surface.setChild(&first));
  // Replacing has to unlink the old node as well as link the new one; the two parent lists below
  // check both halves.
  EXPECT_TRUE(surface.setChild(&second));
  EXPECT_EQ(surface.getTexCoord(), &second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second.getParentList(), (NodeList{&surface}));
  Box box;
  EXPECT_FALSE(surface.setChild(&coordinate));
  EXPECT_FALSE(surface.setChild(&box));
  EXPECT_FALSE(surface.setChild(nullptr));
  EXPECT_EQ(log.lines(), (Lines{"X3D::NurbsSurface::setChild : a node of type Coordinate cannot be a child!",
                                "X3D::NurbsSurface::setChild : a node of type Box cannot be a child!",
                                "X3D::NurbsSurface::setChild : cannot add a NULL node!"}));
  // Three refused calls later the slot still holds the earlier node, so setChild must check its
  // argument before it lets go of the old one.
  EXPECT_EQ(surface.getTexCoord(), &second);
}

TEST(NurbsSurfaceSlot, RemoveClearsOnlyTheHeldNodeAndWritesNothing) {
  NurbsSurface surface;
  NurbsTextureSurface texCoord;
  TextureCoordinate other;
  surface.setTexCoord(&texCoord);
  LogCapture log;
  // This node has the right type and is merely not the one held. Removal goes by identity, so it
  // must not clear the slot.
  EXPECT_FALSE(surface.removeChild(&other));
  EXPECT_FALSE(surface.removeChild(nullptr));
  EXPECT_EQ(surface.getTexCoord(), &texCoord);
  EXPECT_TRUE(surface.removeChild(&texCoord));
  EXPECT_EQ(surface.getTexCoord(), nullptr);
  EXPECT_TRUE(texCoord.getParentList().empty());
  EXPECT_TRUE(surface.getChildList().empty());
  EXPECT_EQ(log.text(), "");
}

TEST(NurbsSurfaceSlot, ANurbsTextureSurfaceIsTextureCoordinatesForAnyGeometry) {
  IndexedFaceSet faceSet;
  NurbsTextureSurface texCoord;
  // Works because NurbsTextureSurface derives from the texture coordinate base, so a slot for that
  // base takes it without knowing the NURBS classes.
  EXPECT_TRUE(faceSet.setChild(&texCoord));
  EXPECT_EQ(faceSet.getTexCoord(), &texCoord);
}

// ---------------------------------------------------------- TrimmedSurface

TEST(TrimmedSurfaceSlots, HoldEachContourOnceAndOneSurface) {
  TrimmedSurface trimmed;
  Contour2D a, b;
  NurbsSurface first, second;
  LogCapture log;
  EXPECT_TRUE(trimmed.addChild(&a));
  // The contour list takes each node once, whereas the child list of Contour2D accepts repeats.
  // The single parent entry checked below follows from this.
  EXPECT_FALSE(trimmed.addChild(&a)) << "held already";
  EXPECT_FALSE(trimmed.setChild(&a)) << "held already";
  // With a contour, setChild adds to the list and keeps the first one. With a surface it replaces,
  // as shown further down, because there is one slot for it.
  EXPECT_TRUE(trimmed.setChild(&b));
  EXPECT_TRUE(trimmed.addChild(&first));
  EXPECT_FALSE(trimmed.addChild(&second)) << "the surface slot is full";
  EXPECT_EQ(log.text(), "") << "refused duplicates and a full slot are quiet";
  EXPECT_EQ(a.getParentList(), (NodeList{&trimmed}));
  EXPECT_TRUE(second.getParentList().empty());

  EXPECT_TRUE(trimmed.setChild(&second)) << "setChild replaces the surface";
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(trimmed.getSurface(), &second);
  EXPECT_EQ(trimmed.getTrimmingContour(), (X3DNodeList{&a, &b}));
  // The child list is put together from both places, the contours in the order they were added and
  // then the surface.
  EXPECT_EQ(trimmed.getChildList(), (NodeList{&a, &b, &second}));
}

TEST(TrimmedSurfaceSlots, ReportOtherNodesAndNull) {
  TrimmedSurface trimmed;
  NurbsCurve2D curve;  // goes into a Contour2D, not here
  // Despite its name this is a texture coordinate node and no NurbsSurface, so the surface slot
  // does not take it.
  NurbsTextureSurface texCoord;
  LogCapture log;
  // Here addChild reports wrong types and null, unlike addChild of NurbsSurface. It keeps quiet
  // just for a contour held already and for a full surface slot.
  EXPECT_FALSE(trimmed.addChild(&curve));
  EXPECT_FALSE(trimmed.addChild(nullptr));
  EXPECT_FALSE(trimmed.setChild(&texCoord));
  EXPECT_FALSE(trimmed.setChild(nullptr));
  EXPECT_EQ(log.lines(), (Lines{"X3D::TrimmedSurface::addChild : a node of type NurbsCurve2D cannot be a child!",
                                "X3D::TrimmedSurface::addChild : cannot add a NULL node!",
                                "X3D::TrimmedSurface::setChild : a node of type NurbsTextureSurface cannot be a child!",
                                "X3D::TrimmedSurface::setChild : cannot add a NULL node!"}));
  EXPECT_TRUE(trimmed.getChildList().empty());
}

TEST(TrimmedSurfaceSlots, RemoveLetsAContourGoSoTheReleaserCanFreeIt) {
  TrimmedSurface trimmed;
  // Comes from new because the releaser deletes it at the end; the surface on the stack never
  // reaches the releaser.
  auto* contour = new Contour2D;
  NurbsSurface surface;
  trimmed.addChild(contour);
  trimmed.addChild(&surface);
  LogCapture log;
  EXPECT_FALSE(trimmed.removeChild(&trimmed));
  EXPECT_FALSE(trimmed.removeChild(nullptr));
  EXPECT_EQ(trimmed.getChildList(), (NodeList{contour, &surface}));
  EXPECT_TRUE(trimmed.removeChild(contour));
  EXPECT_TRUE(contour->getParentList().empty());
  // The second removal finds nothing and says so. Removing must clear the link on both sides the
  // first time, since the releaser below relies on the contour having no parents.
  EXPECT_FALSE(trimmed.removeChild(contour));
  EXPECT_TRUE(trimmed.removeChild(&surface));
  EXPECT_EQ(trimmed.getSurface(), nullptr);
  EXPECT_TRUE(trimmed.getChildList().empty());
  EXPECT_EQ(log.text(), "");

  // A contour without parents is a root the releaser frees (checked by the
  // sanitizer build: no leak, no use after free).
  MemReleaser releaser;
  releaser.release(contour, false);
}

// ------------------------------------------------------------------- links

TEST(NurbsLinks, ClonesShareTheirChildren) {
  Contour2D contour;
  NurbsCurve2D curve;
  contour.addChild(&curve);
  std::unique_ptr<Contour2D> contourCopy = cloneOf(contour);
  // The clone is a second parent of the same curve, not the owner of a second curve. The parent
  // lists further down check the other side of each link.
  EXPECT_EQ(contourCopy->getChildList(), (NodeList{&curve}));

  NurbsGroup group(SFVec3f(0, 0, 0), SFVec3f(1, 1, 1), 0.25f);
  NurbsSurface surface;
  group.addChild(&surface);
  std::unique_ptr<NurbsGroup> groupCopy = cloneOf(group);
  EXPECT_EQ(groupCopy->getChildList(), (NodeList{&surface}));
  EXPECT_EQ(groupCopy->getTesselation(), 0.25f);

  NurbsTextureSurface texCoord;
  surface.setTexCoord(&texCoord);
  surface.setUOrder(4);
  std::unique_ptr<NurbsSurface> surfaceCopy = cloneOf(surface);
  EXPECT_EQ(surfaceCopy->getTexCoord(), &texCoord);
  EXPECT_EQ(surfaceCopy->getUOrder(), 4);

  TrimmedSurface trimmed(&surface);
  trimmed.addChild(&contour);
  std::unique_ptr<TrimmedSurface> trimmedCopy = cloneOf(trimmed);
  // The contour comes first although the surface was already given to the constructor. The order
  // follows the slots and not the time of adding.
  EXPECT_EQ(trimmedCopy->getChildList(), (NodeList{&contour, &surface}));

  EXPECT_EQ(curve.getParentList(), (NodeList{&contour, contourCopy.get()}));
  EXPECT_EQ(texCoord.getParentList(), (NodeList{&surface, surfaceCopy.get()}));
  // Four holders in the order they were linked: the group, its clone, the trimmed surface, its
  // clone. The clone of the surface itself is not among the children of any of them.
  EXPECT_EQ(surface.getParentList(), (NodeList{&group, groupCopy.get(), &trimmed, trimmedCopy.get()}));
  EXPECT_EQ(contour.getParentList(), (NodeList{&trimmed, trimmedCopy.get()}));
  // The clones are of four different classes, so the casts supply the common type the braced list
  // needs.
  for (X3DNode* copy : {static_cast<X3DNode*>(contourCopy.get()), static_cast<X3DNode*>(groupCopy.get()),
                        static_cast<X3DNode*>(surfaceCopy.get()), static_cast<X3DNode*>(trimmedCopy.get())})
    EXPECT_TRUE(copy->getParentList().empty());

  // Dropping the copies takes them out of every shared child's parents.
  contourCopy.reset();
  groupCopy.reset();
  surfaceCopy.reset();
  trimmedCopy.reset();
  // Each reset must remove the entry of that clone alone and keep the originals, even where the
  // two alternate as in the four parents of surface.
  EXPECT_EQ(curve.getParentList(), (NodeList{&contour}));
  EXPECT_EQ(texCoord.getParentList(), (NodeList{&surface}));
  EXPECT_EQ(surface.getParentList(), (NodeList{&group, &trimmed}));
}

TEST(NurbsLinks, ADeepCloneCopiesTheWholeTrimmedSurface) {
  // The whole tree is made with new, since the releaser frees it from the root at the end.
  auto* trimmed = new TrimmedSurface;
  auto* contour = new Contour2D;
  auto* curve = new NurbsCurve2D;
  auto* surface = new NurbsSurface;
  auto* texCoord = new NurbsTextureSurface;
  trimmed->setChild(contour);
  contour->setChild(curve);
  trimmed->setChild(surface);
  surface->setChild(texCoord);

  Cloner cloner;
  // In contrast to clone() on a node, which shares the children, this call has to duplicate each
  // node below the root too. The dynamic_cast also confirms that the root kept its class.
  auto* copy = dynamic_cast<TrimmedSurface*>(cloner.clone(trimmed, true));
  ASSERT_NE(copy, nullptr);
  const NodeList children = copy->getChildList();
  ASSERT_EQ(children.size(), 2u);
  // Relies on the order of getChildList(), contours before the surface. With one contour and one
  // surface, front and back are exactly these two.
  auto* contourCopy = dynamic_cast<Contour2D*>(children.front());
  auto* surfaceCopy = dynamic_cast<NurbsSurface*>(children.back());
  ASSERT_NE(contourCopy, nullptr);
  ASSERT_NE(surfaceCopy, nullptr);
  EXPECT_NE(contourCopy, contour);
  EXPECT_NE(surfaceCopy, surface);
  ASSERT_EQ(contourCopy->getChildren().size(), 1u);
  EXPECT_NE(contourCopy->getChildren().front(), curve);
  // Checked apart from the next line, because a null pointer also differs from texCoord and would
  // let that check pass alone.
  EXPECT_NE(surfaceCopy->getTexCoord(), nullptr);
  EXPECT_NE(surfaceCopy->getTexCoord(), texCoord) << "the texture coordinates are copied, not shared";
  // A copy that still shared a node would appear here as a second parent, so the two lists show
  // that the trees are separate.
  EXPECT_EQ(texCoord->getParentList(), (NodeList{surface}));
  EXPECT_EQ(contour->getParentList(), (NodeList{trimmed}));

  MemReleaser releaser;
  // Both trees can be released one after the other because they have no node in common. A shared
  // node would be freed with the first tree and touched again with the second.
  releaser.release(copy, false);
  releaser.release(trimmed, false);
}

TEST(NurbsLinks, DestroyingAChildEmptiesEverySlotHoldingIt) {
  TrimmedSurface trimmed, other;
  NurbsGroup group;
  NurbsSurface holder1, holder2;
  auto* contour = new Contour2D;
  auto* surface = new NurbsSurface;
  auto* texCoord = new TextureCoordinate;
  trimmed.addChild(contour);
  other.addChild(contour);
  trimmed.addChild(surface);
  group.addChild(surface);
  // The group holds the surface twice and the trimmed surface holds it once, so one delete has to
  // clear three places in two parents of different classes.
  group.addChild(surface);
  holder1.addChild(texCoord);
  holder2.addChild(texCoord);
  // The children go first while their parents live on, and each parent must be told. The contour
  // sits in two trimmed surfaces, the texture coordinates in two surface slots.
  delete contour;
  delete surface;
  delete texCoord;
  EXPECT_TRUE(trimmed.getChildList().empty());
  EXPECT_EQ(trimmed.getSurface(), nullptr);
  EXPECT_TRUE(other.getTrimmingContour().empty());
  EXPECT_TRUE(group.getChildren().empty());
  EXPECT_EQ(holder1.getTexCoord(), nullptr);
  EXPECT_EQ(holder2.getTexCoord(), nullptr);
}

TEST(NurbsLinks, DestroyingAParentLeavesItsChildrenWithoutIt) {
  Contour2D contour;
  NurbsCurve2D curve;
  NurbsSurface surface;
  TextureCoordinate texCoord;
  {
    // The links in this block are made in three ways, by constructor, by addChild and by
    // setTexCoord, and the destructors have to undo each of them when the scope ends.
    TrimmedSurface trimmed(&surface);
    trimmed.addChild(&contour);
    NurbsGroup group;
    group.addChild(&surface);
    Contour2D inner;
    inner.addChild(&curve);
    // Held twice, so the destructor of inner must remove both entries; one left over would point
    // at a destroyed parent.
    inner.addChild(&curve);
    NurbsSurface holder;
    holder.setTexCoord(&texCoord);
  }
  EXPECT_TRUE(contour.getParentList().empty());
  EXPECT_TRUE(curve.getParentList().empty());
  EXPECT_TRUE(surface.getParentList().empty());
  EXPECT_TRUE(texCoord.getParentList().empty());
}

TEST(NurbsLinks, AssignmentRelinksBothSlotsOfATrimmedSurface) {
  TrimmedSurface target, source;
  Contour2D old, kept, fresh;
  NurbsSurface oldSurface, newSurface;
  target.addChild(&old);
  // Also added to source below, so the assignment drops this link and makes it anew. The parent
  // order changes from target, source to source, target.
  target.addChild(&kept);
  target.addChild(&oldSurface);
  source.addChild(&fresh);
  source.addChild(&kept);
  source.addChild(&newSurface);
  target = source;
  // The contours are replaced as a whole and not merged: the old one is gone, and the order is
  // that of source.
  EXPECT_EQ(target.getChildList(), (NodeList{&fresh, &kept, &newSurface}));
  EXPECT_TRUE(old.getParentList().empty());
  EXPECT_TRUE(oldSurface.getParentList().empty());
  EXPECT_EQ(kept.getParentList(), (NodeList{&source, &target}));
  EXPECT_EQ(newSurface.getParentList(), (NodeList{&source, &target}));
}

TEST(NurbsLinks, AssignmentRelinksTheTexCoordAndCopiesTheFields) {
  NurbsSurface target, source;
  TextureCoordinate oldTexCoord, newTexCoord;
  target.setTexCoord(&oldTexCoord);
  source.setTexCoord(&newTexCoord);
  source.setVKnot(MFDouble{0, 0.123456789012345, 1});
  source.setSolid(false);
  target = source;
  EXPECT_EQ(target.getTexCoord(), &newTexCoord);
  // The replaced node must drop the target, while the new one lists both surfaces because
  // assignment shares the child and does not copy it.
  EXPECT_TRUE(oldTexCoord.getParentList().empty());
  EXPECT_EQ(newTexCoord.getParentList(), (NodeList{&source, &target}));
  // Compared in memory without going through text, so the doubles must match exactly whatever
  // their number of digits.
  EXPECT_EQ(target.getVKnot(), source.getVKnot());
  EXPECT_FALSE(target.getSolid());
}

}  // namespace
