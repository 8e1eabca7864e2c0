// Child slots: which node goes where, what is refused with which message, and
// removal by address. The grouping nodes are tested as they are; the single
// slots and the extra rules through the test nodes of SlotTestNodes.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/Capture.h"
#include "x3d/nodes/NodeClasses.h"
#include "x3d/nodes/SlotTestNodes.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::Holder;
using vorlan_test::LogCapture;
using vorlan_test::QuietHolder;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

// ---------------------------------------------------------------- grouping

struct GroupingClass {
  const char* name;
  // Returns a new node that the caller owns; the tests hand it straight to a unique_ptr, so each
  // row starts with a parent of its own.
  X3DNode* (*create)();
  const char* reportsAs;         // the class whose operations run
  const char* replaceReportsAs;  // the class whose replaceChild runs
};

// The tests that loop over this table check one rule against all six classes, and SCOPED_TRACE
// names the row that failed. Collision is the one row whose two report names differ: its addChild
// and setChild messages come from X3DGroupingNode, but its replaceChild reports as Collision.
const GroupingClass groupingClasses[] = {
    {"Scene", &vorlan_test::createNode<Scene>, "X3DGroupingNode", "X3DGroupingNode"},
    {"Group", &vorlan_test::createNode<Group>, "X3DGroupingNode", "X3DGroupingNode"},
    {"Switch", &vorlan_test::createNode<Switch>, "X3DGroupingNode", "X3DGroupingNode"},
    {"Transform", &vorlan_test::createNode<Transform>, "X3DGroupingNode", "X3DGroupingNode"},
    {"Collision", &vorlan_test::createNode<Collision>, "X3DGroupingNode", "Collision"},
    {"StaticGroup", &vorlan_test::createNode<StaticGroup>, "StaticGroup", "StaticGroup"},
};

// Adds t, s, t, g through alternating setChild and addChild calls, which must behave alike on a
// list: setChild appends here and does not replace. Removing t then takes the first of its two
// entries, so {t, s, t, g} becomes {s, t, g}.
TEST(GroupingSlots, AppendEveryChildNodeAlsoTwiceAndRemoveOneEntryAtATime) {
  for (const GroupingClass& c : groupingClasses) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::unique_ptr<X3DNode> parent(c.create());
    Transform t;
    StaticGroup s;
    Group g;
    EXPECT_TRUE(parent->setChild(&t));
    EXPECT_TRUE(parent->addChild(&s));
    EXPECT_TRUE(parent->setChild(&t));
    EXPECT_TRUE(parent->addChild(&g));
    EXPECT_EQ(parent->getChildList(), (NodeList{&t, &s, &t, &g}));
    // A node lists its parent once per entry it fills, so two entries for t mean two equal
    // parents. The removal below must take back just one of them, or the remaining entry would
    // have no link.
    EXPECT_EQ(t.getParentList(), (NodeList{parent.get(), parent.get()}));

    EXPECT_TRUE(parent->removeChild(&t));
    EXPECT_EQ(parent->getChildList(), (NodeList{&s, &t, &g}));
    EXPECT_EQ(t.getParentList(), (NodeList{parent.get()}));
    // The parent is not in its own list. A search that finds nothing answers false without a
    // message, as the empty log confirms.
    EXPECT_FALSE(parent->removeChild(parent.get()));
    EXPECT_EQ(log.text(), "");
  }
}

TEST(GroupingSlots, RefuseNullAndNonChildNodesWithTheMessagesOfTheirClass) {
  for (const GroupingClass& c : groupingClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> parent(c.create());
    Coordinate coordinate;
    // Capturing starts after both nodes are built, so the log holds just the lines of the four
    // calls, compared in call order.
    LogCapture log;
    EXPECT_FALSE(parent->addChild(nullptr));
    EXPECT_FALSE(parent->setChild(nullptr));
    EXPECT_FALSE(parent->addChild(&coordinate));
    EXPECT_FALSE(parent->setChild(&coordinate));
    const std::string prefix = std::string("X3D::") + c.reportsAs + "::";
    EXPECT_EQ(log.lines(), (Lines{prefix + "addChild : cannot add a NULL node!",
                                  prefix + "setChild : cannot add a NULL node!",
                                  prefix + "addChild : a node of type Coordinate cannot be a child!",
                                  prefix + "setChild : a node of type Coordinate cannot be a child!"}));
    // A refusal must come before any linking: neither the list nor the parent list of the
    // coordinate may show a trace of it.
    EXPECT_TRUE(parent->getChildList().empty());
    EXPECT_TRUE(coordinate.getParentList().empty());
  }
}

TEST(GroupingSlots, StaticGroupIsBoundedButNoGroupingNode) {
  StaticGroup s;
  // Going through the common base makes the casts below ask about the runtime type and yield null
  // where it does not fit.
  X3DAbstractNode* node = &s;
  EXPECT_EQ(dynamic_cast<X3DGroupingNode*>(node), nullptr);
  EXPECT_NE(dynamic_cast<X3DBoundedObject*>(node), nullptr);
  EXPECT_NE(dynamic_cast<X3DChildNode*>(node), nullptr);
  Group g;
  EXPECT_TRUE(g.addChild(node)) << "a StaticGroup is a child node";
}

// getChildren() gives the entries as an X3DNodeList, where getChildList() gives an
// X3DAbstractNodeList. Repeats count: adding a, b, a yields three entries, not two.
TEST(GroupingSlots, ChildrenListsTheHeldNodesInOrder) {
  Group g;
  Transform a, b;
  g.addChild(&a);
  g.addChild(&b);
  g.addChild(&a);
  EXPECT_EQ(g.getChildren(), (X3DNodeList{&a, &b, &a}));
  StaticGroup s;
  s.addChild(&b);
  EXPECT_EQ(s.getChildren(), (X3DNodeList{&b}));
}

// ------------------------------------------------------------ replaceChild

TEST(ReplaceChild, TakesEveryPlaceOfTheOldNodeAndKeepsTheOrder) {
  // The list starts as {a, old, b, old}. One replaceChild call changes both places, giving {a,
  // fresh, b, fresh}, where removeChild would have taken one entry. The parent links follow per
  // place: old ends with no parent and fresh with two.
  for (const GroupingClass& c : groupingClasses) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::unique_ptr<X3DNode> parent(c.create());
    Transform a, b, old;
    Group fresh;
    parent->addChild(&a);
    parent->addChild(&old);
    parent->addChild(&b);
    parent->addChild(&old);
    EXPECT_TRUE(parent->replaceChild(&old, &fresh));
    EXPECT_EQ(parent->getChildList(), (NodeList{&a, &fresh, &b, &fresh}));
    EXPECT_TRUE(old.getParentList().empty());
    EXPECT_EQ(fresh.getParentList(), (NodeList{parent.get(), parent.get()}));

    // Replacing a node by itself succeeds because the node is held. The two failing calls after
    // it, for a node no longer held and for null, log nothing.
    EXPECT_TRUE(parent->replaceChild(&fresh, &fresh)) << "itself: held, nothing changes";
    EXPECT_FALSE(parent->replaceChild(&old, &fresh)) << "not held";
    EXPECT_FALSE(parent->replaceChild(nullptr, &fresh));
    EXPECT_EQ(parent->getChildList(), (NodeList{&a, &fresh, &b, &fresh}));
    EXPECT_EQ(log.text(), "");
  }
}

// A list resumes its searches where the last one ended: a long run of adds,
// removals and replacements, duplicates and wrap-arounds included, must leave
// it as a plain model of the list says.
TEST(ReplaceChild, AListAgreesWithAPlainModelOverALongRunOfChanges) {
  Group parent;
  // Seven nodes for 3000 steps force many duplicates. The model is a plain vector of the same
  // pointers, edited with standard algorithms.
  std::vector<std::unique_ptr<Group>> pool;
  for (int i = 0; i < 7; ++i) pool.emplace_back(new Group);
  std::vector<X3DNode*> model;
  // The fixed seed makes a failing step repeatable. Unsigned arithmetic wraps by definition, and
  // the upper bits are used because the low bits of such a generator repeat in short cycles. With
  // a 32-bit unsigned the first call gives seed 3554416254, whose upper half is 54236, and 54236 %
  // 7 is 0, so step 0 takes pool[0] as a.
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 3000; ++step) {
    X3DNode* a = pool[next(7)].get();
    X3DNode* b = pool[next(7)].get();
    // Two of the four cases add, so the list tends to grow over the run. The nodes a and b may be
    // the same, and a may not be held at all, so self-replacement and failing calls can come up
    // too.
    switch (next(4)) {
      case 0:
      case 1:
        parent.addChild(a);
        model.push_back(a);
        break;
      case 2: {
        // std::find stops at the first match, so the model drops the earliest entry of a, the one
        // removeChild has to pick as well.
        auto it = std::find(model.begin(), model.end(), a);
        EXPECT_EQ(parent.removeChild(a), it != model.end());
        if (it != model.end()) model.erase(it);
        break;
      }
      default: {
        // Taken from the model before it changes, this is also the answer expected of
        // replaceChild. std::replace then changes all entries equal to a, not just the first.
        const bool held = std::find(model.begin(), model.end(), a) != model.end();
        EXPECT_EQ(parent.replaceChild(a, b), held);
        if (held) std::replace(model.begin(), model.end(), a, b);
        break;
      }
    }
    // ASSERT ends the test at the first step that differs, since later differences would only
    // follow from it. The loop below also demands one parent link per entry for each pool node,
    // and none for a node not in the list.
    ASSERT_EQ(parent.getChildren(), X3DNodeList(model.begin(), model.end())) << "step " << step;
    for (const auto& node : pool)
      ASSERT_EQ(node->getParentCount(),
                static_cast<std::size_t>(std::count(model.begin(), model.end(), node.get())))
          << "step " << step;
  }
}

// Here the old node is held and the replacement is at fault, which is reported, while a missing
// old node passes silently in the test above. The check has to precede the unlinking, or the held
// node would lose its place.
TEST(ReplaceChild, RefusesANodeTheSlotDoesNotAcceptAndChangesNothing) {
  for (const GroupingClass& c : groupingClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> parent(c.create());
    Transform held;
    Coordinate coordinate;
    parent->addChild(&held);
    LogCapture log;
    EXPECT_FALSE(parent->replaceChild(&held, &coordinate));
    EXPECT_FALSE(parent->replaceChild(&held, nullptr));
    // For Collision this prefix becomes X3D::Collision::replaceChild, although its add and set
    // messages name X3DGroupingNode.
    const std::string prefix = std::string("X3D::") + c.replaceReportsAs + "::replaceChild : ";
    EXPECT_EQ(log.lines(), (Lines{prefix + "a node of type Coordinate cannot be a child!",
                                  prefix + "cannot add a NULL node!"}));
    EXPECT_EQ(parent->getChildList(), (NodeList{&held}));
    EXPECT_TRUE(coordinate.getParentList().empty());
  }
}

// A Switch selects its child by index, so the replacement has to land at the same one: fresh takes
// index 1 of {first, chosen, second}.
TEST(ReplaceChild, KeepsASwitchChoiceAndACollisionProxy) {
  Switch choice;
  Transform first, second, chosen;
  Group fresh;
  choice.addChild(&first);
  choice.addChild(&chosen);
  choice.addChild(&second);
  EXPECT_TRUE(choice.replaceChild(&chosen, &fresh));
  EXPECT_EQ(choice.getChildList(), (NodeList{&first, &fresh, &second}));

  // The proxy lies outside the children list, so replaceChild has to look there as well. Swapping
  // it must leave the children alone and move the parent link from proxy to newProxy.
  Collision collision;
  Transform child, proxy;
  Group newProxy;
  collision.addChild(&child);
  collision.setProxy(&proxy);
  EXPECT_TRUE(collision.replaceChild(&proxy, &newProxy));
  EXPECT_EQ(collision.getProxy(), &newProxy);
  EXPECT_EQ(collision.getChildren(), (X3DNodeList{&child}));
  EXPECT_TRUE(proxy.getParentList().empty());
  EXPECT_EQ(newProxy.getParentList(), (NodeList{&collision}));
}

TEST(ReplaceChild, SingleSlotsAndListsTogether) {
  Holder holder;
  Color color, newColor;
  ColorRGBA rgba;
  Group group, other;
  // addChild sorts by class: the color goes to its single slot, and the list becomes {group,
  // other, group}.
  holder.addChild(&color);
  holder.addChild(&group);
  holder.addChild(&other);
  holder.addChild(&group);
  LogCapture log;
  EXPECT_TRUE(holder.replaceChild(&color, &newColor));
  EXPECT_EQ(holder.getColor(), &newColor);
  EXPECT_TRUE(color.getParentList().empty());
  // Both entries of group turn into other, which already has one, so other ends with three entries
  // and three parent links.
  EXPECT_TRUE(holder.replaceChild(&group, &other)) << "a list may hold a node again";
  EXPECT_EQ(holder.getGroups(), (X3DNodeList{&other, &other, &other}));
  EXPECT_EQ(other.getParentList(), (NodeList{&holder, &holder, &holder}));
  EXPECT_FALSE(holder.replaceChild(&newColor, &group)) << "the color slot takes no group";
  EXPECT_EQ(holder.getColor(), &newColor);
  EXPECT_EQ(log.lines(), (Lines{"X3D::Holder::replaceChild : a node of type Group cannot be a child!"}));

  // In a QuietHolder the same kind of replacement would put b into the list twice, so it is
  // refused and the list stays {a, b}. The log is cleared first because it still holds the Holder
  // message.
  QuietHolder quiet;
  Group a, b;
  quiet.addChild(&a);
  quiet.addChild(&b);
  log.clear();
  EXPECT_FALSE(quiet.replaceChild(&a, &b)) << "the list refuses a node it holds, without a message";
  EXPECT_EQ(quiet.getGroups(), (X3DNodeList{&a, &b}));
  EXPECT_EQ(log.text(), "");
}

// ------------------------------------------------------- nodes without slots

TEST(LeafNodes, KeepTheNodeBaseChildOperations) {
  // Counts the classes tested, so that a table without leaves fails below instead of passing
  // through an empty loop.
  int leaves = 0;
  for (const vorlan_test::NodeClass& c : vorlan_test::nodeClasses()) {
    if (!c.leaf) continue;
    ++leaves;
    SCOPED_TRACE(c.name);
    std::unique_ptr<X3DNode> node(c.create());
    Transform child;
    X3DAbstractNode* childNode = &child;
    LogCapture log;
    EXPECT_FALSE(node->addChild(childNode));
    EXPECT_FALSE(node->setChild(childNode));
    EXPECT_FALSE(node->removeChild(childNode));
    // Even replacing a node by itself answers false here, because a leaf holds nothing.
    EXPECT_FALSE(node->replaceChild(childNode, childNode));
    EXPECT_TRUE(node->getChildList().empty());
    // The warnings name the class of the node they were called on. Four calls give four lines in
    // call order; getChildList() adds none.
    const std::string type = node->getTypeName();
    EXPECT_EQ(log.lines(),
              (Lines{"warning : X3DAbstractNode::addChild must not be called, check that " + type + " defines addChild!",
                     "warning : X3DAbstractNode::setChild must not be called, check that " + type + " defines setChild!",
                     "warning : X3DAbstractNode::removeChild must not be called, check that " + type +
                         " defines removeChild!",
                     "warning : X3DAbstractNode::replaceChild must not be called, check that " + type +
                         " defines replaceChild!"}));
    EXPECT_TRUE(child.getParentList().empty());
  }
  EXPECT_GT(leaves, 0);
  EXPECT_TRUE(vorlan_test::findNodeClass("Coordinate")->leaf);
  EXPECT_FALSE(vorlan_test::findNodeClass("StaticGroup")->leaf);
}

// --------------------------------------------------- removeChild of null

TEST(RemoveChild, OfNullAnswersFalseAndChangesNothingWhateverTheSlotsHold) {
  Color color;
  Group group;
  // Empty slots, then full ones: null must match neither.
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "slots filled" : "slots empty");
    // The parents are rebuilt on each pass, so the second pass fills new ones and does not depend
    // on the first.
    Holder holder;
    QuietHolder quiet;
    Group parentGroup;
    StaticGroup parentStatic;
    std::vector<X3DNode*> parents = {&holder, &quiet, &parentGroup, &parentStatic};
    if (filled) {
      // Both pointers need the cast: a braced list in a range-for has one element type, and
      // &holder and &quiet differ in type.
      for (X3DNode* parent : {static_cast<X3DNode*>(&holder), static_cast<X3DNode*>(&quiet)}) {
        parent->addChild(&color);
        parent->addChild(&group);
      }
      parentGroup.addChild(&group);
      parentStatic.addChild(&group);
    }
    LogCapture log;
    for (X3DNode* parent : parents) {
      // The false answer rules out null matching an empty slot, and comparing the whole list rules
      // out a held node being dropped by mistake.
      const NodeList before = parent->getChildList();
      EXPECT_FALSE(parent->removeChild(nullptr)) << parent->getTypeName();
      EXPECT_EQ(parent->getChildList(), before) << parent->getTypeName();
    }
    EXPECT_EQ(log.text(), "");
  }
}

// ------------------------------------------------------------ single slots

TEST(SingleSlots, AddFillsAnEmptySlotAndRefusesAFullOneSilently) {
  // An add must not fall through from a full slot to a later one. A full slot is an ordinary
  // answer and not an error, so unlike a node of the wrong class it is not logged.
  Holder holder;
  Color first;
  ColorRGBA second;
  LogCapture log;
  EXPECT_TRUE(holder.addChild(&first));
  EXPECT_EQ(holder.getColor(), &first);
  EXPECT_FALSE(holder.addChild(&second)) << "the full color slot decides, property stays empty";
  EXPECT_EQ(holder.getColor(), &first);
  EXPECT_EQ(holder.getProperty(), nullptr);
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_EQ(log.text(), "");
}

// Where addChild refuses a full slot, setChild puts the new node in and unlinks the old one: after
// the second call first has no parent and second has one.
TEST(SingleSlots, SetReplacesAndTheOldNodeLosesThisParent) {
  Holder holder;
  Color first, second;
  Normal normal;
  EXPECT_TRUE(holder.setChild(&first));
  EXPECT_TRUE(holder.setChild(&second));
  EXPECT_EQ(holder.getColor(), &second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second.getParentList(), (NodeList{&holder}));
  EXPECT_TRUE(holder.setChild(&normal)) << "a later slot takes what the first does not accept";
  EXPECT_EQ(holder.getProperty(), &normal);
  EXPECT_EQ(holder.getChildList(), (NodeList{&second, &normal}));
}

// Setting the same node twice must not leave two parent links for one slot. If it did,
// setColor(nullptr) would take back one and leave the other behind.
TEST(SingleSlots, SettingTheHeldNodeAgainKeepsOneEntry) {
  Holder holder;
  Color color;
  holder.setColor(&color);
  holder.setChild(&color);  // the color slot again
  EXPECT_EQ(color.getParentList(), (NodeList{&holder}));
  holder.setColor(nullptr);
  EXPECT_TRUE(color.getParentList().empty());
}

// The list takes a StaticGroup and a Group, the latter also twice, yet refuses a Transform, which
// the grouping nodes above accept: being a child node is not enough for this slot.
TEST(SlotTables, AListSlotAcceptsEitherOfItsClasses) {
  Holder holder;
  Group g;
  StaticGroup s;
  Transform t;
  EXPECT_TRUE(holder.addChild(&s));
  EXPECT_TRUE(holder.addChild(&g));
  EXPECT_TRUE(holder.addChild(&g));
  LogCapture log;
  EXPECT_FALSE(holder.addChild(&t));
  EXPECT_EQ(holder.getGroups(), (X3DNodeList{&s, &g, &g}));
  EXPECT_EQ(log.lines(), (Lines{"X3D::Holder::addChild : a node of type Transform cannot be a child!"}));
}

TEST(SlotTables, RemoveFindsANodeByAddressInSlotOrder) {
  Holder holder;
  Color color;
  Coordinate coordinate;
  Group group;
  // Added as group, coordinate, color, group, the nodes are listed as color, coordinate, group,
  // group: getChildList() goes slot by slot, and the order of the calls does not show across
  // slots.
  holder.addChild(&group);
  holder.addChild(&coordinate);
  holder.addChild(&color);
  holder.addChild(&group);
  EXPECT_EQ(holder.getChildList(), (NodeList{&color, &coordinate, &group, &group}));
  LogCapture log;
  EXPECT_TRUE(holder.removeChild(&coordinate));
  EXPECT_EQ(holder.getProperty(), nullptr);
  EXPECT_TRUE(coordinate.getParentList().empty());
  EXPECT_FALSE(holder.removeChild(&coordinate));
  // The group fills two entries and one call takes one of them, leaving one entry and one parent
  // link.
  EXPECT_TRUE(holder.removeChild(&group));
  EXPECT_EQ(holder.getChildList(), (NodeList{&color, &group}));
  EXPECT_EQ(group.getParentList(), (NodeList{&holder}));
  EXPECT_EQ(log.text(), "") << "removeChild reports nothing by the common rules";
}

// QuietHolder departs from Holder in three ways: a refused addChild is silent, its list takes a
// node just once, and a removeChild that finds nothing logs a line.
TEST(SlotTables, QuietAddReportedRemoveAndRefusedDuplicates) {
  QuietHolder holder;
  Color first, second;
  Transform transform;
  Group group;
  LogCapture log;
  EXPECT_TRUE(holder.addChild(&first));
  EXPECT_FALSE(holder.addChild(&second));
  EXPECT_FALSE(holder.addChild(&transform));
  EXPECT_FALSE(holder.addChild(nullptr));
  EXPECT_EQ(log.text(), "") << "addChild is quiet";

  EXPECT_TRUE(holder.addChild(&group));
  EXPECT_FALSE(holder.addChild(&group)) << "the list refuses a node it holds";
  // setChild refuses the duplicate too, and silently: the final comparison has no line for it.
  EXPECT_FALSE(holder.setChild(&group));
  EXPECT_EQ(holder.getGroups(), (X3DNodeList{&group}));
  EXPECT_EQ(group.getParentList(), (NodeList{&holder}));

  EXPECT_FALSE(holder.setChild(&transform));
  EXPECT_FALSE(holder.setChild(nullptr));
  // This node was refused above and so is not held. Its message lacks the X3D:: prefix that the
  // setChild lines carry, while the successful removal of first logs nothing.
  EXPECT_FALSE(holder.removeChild(&second));
  EXPECT_TRUE(holder.removeChild(&first));
  EXPECT_EQ(log.lines(), (Lines{"X3D::QuietHolder::setChild : a node of type Transform cannot be a child!",
                                "X3D::QuietHolder::setChild : cannot add a NULL node!",
                                "QuietHolder::removeChild : a node of type Color cannot be a child!"}));
}

}  // namespace
