// The node factory: component creators, replacing and re-handing them, refusals,
// holds and the auto-delete flag, joining factories.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <vorlan/core/SFType.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TestNodes.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using Lines = std::vector<std::string>;

namespace {

// Holds the addresses of the test creators that exist now. A function-local static is built on
// first use, so it is ready whenever the first creator registers.
std::set<const X3DComponentCreator*>& alive() {
  static std::set<const X3DComponentCreator*> creators;
  return creators;
}

// Looks at the address only and does not dereference it, so it can be asked about a creator that
// has already been deleted.
bool isAlive(const X3DComponentCreator* creator) { return alive().count(creator) != 0; }

/// A component creator put together by the test; knows whether it still lives.
class TestCreator : public X3DComponentCreator {
public:
  explicit TestCreator(const char* component, const char* sceneGraph = "X3D") {
    // With a null name no component is defined at all, which is the state the "no component"
    // refusal needs.
    if (component) defineComponentName(component, sceneGraph);
    alive().insert(this);
  }
  // The factory deletes creators through the base pointer, and the virtual destructor brings that
  // here. This is how the tests notice a deletion.
  ~TestCreator() override { alive().erase(this); }

  // Enters T with its default creation function, which leaves served untouched. It returns the
  // creator so that calls can be chained.
  template <class T>
  TestCreator* with() {
    define(makeTypedEntry<T>());
    return this;
  }
  template <class T>
  TestCreator* with(CreationFunction::Pointer function) {
    define(makeTypedEntry<T, CreationFunction>(function));
    return this;
  }
  using X3DComponentCreator::define;
};

// Which tagged creation function ran last.
int served = 0;

// The tag is a template argument, so each tag yields a separate plain function whose address can
// be entered. Two creators can then make the same node type and still be told apart.
template <int Tag, class T>
X3DAbstractNode* tagged() {
  served = Tag;
  return new T;
}

/// The tag of the function that serves the name; 0 for an untagged one, -1 when
/// nothing is created.
int servedBy(const Creator& creator, const SFString& name) {
  // Cleared first, because a standard creation function does not set it. Otherwise the tag of an
  // earlier call would be reported. The node is deleted on return, as only its origin matters.
  served = 0;
  std::unique_ptr<X3DNode> node(creator.createFromName(name));
  return node ? served : -1;
}

/// A node type of a component no standard creator knows.
class Widget : public X3DChildNode {
public:
  Widget() { defineTypeName("Widget", "Extra", ""); }
};

// The order counts: the tests compare it element by element with the factory's list.
const char* const standardComponents[] = {"Core",          "Geometry3D", "Grouping", "Rendering",
                                          "Shape",         "Texturing",  "Interpolation",
                                          "Lighting",      "NURBS",      "Networking",
                                          "Navigation"};

std::vector<std::string> componentsOf(const Creator& creator) {
  std::vector<std::string> names;
  for (const X3DComponentCreator* c : creator.getComponentCreators()) names.push_back(c->getName());
  return names;
}

// Gives the creator held for the component, or null if there is none. The tests use it to see
// which of two creators for one component was kept.
const X3DComponentCreator* heldOf(const Creator& creator, const SFString& component) {
  for (const X3DComponentCreator* c : creator.getComponentCreators())
    if (c->getName() == component) return c;
  return nullptr;
}

}  // namespace

TEST(Creator, HoldsTheElevenStandardCreatorsOnceEach) {
  vorlan_test::LogCapture log;
  Creator creator;
  EXPECT_TRUE(creator.getAutoDeleteComponents());
  EXPECT_EQ(componentsOf(creator),
            std::vector<std::string>(std::begin(standardComponents), std::end(standardComponents)));
  for (const X3DComponentCreator* c : creator.getComponentCreators()) {
    EXPECT_EQ(c->getSceneGraphName(), "X3D");
    // The actor number is the count of factories holding the creator, so a fresh factory gives 1.
    EXPECT_EQ(c->getActorNumber(), 1u) << c->getName();
    for (const auto& entry : c->getCreationDict()) {
      // Three lookups must agree for each name: the factory's component name, the creator's
      // contains, and the function stored in its dictionary.
      EXPECT_EQ(creator.getComponentNameOf(entry.first), c->getName());
      EXPECT_TRUE(c->contains(entry.first));
      EXPECT_EQ(c->getCreationFunctionOf(entry.first), entry.second);
    }
  }
  EXPECT_EQ(log.text(), "") << "no define warnings";
}

TEST(Creator, CreatesANewDefaultNodeForEachCall) {
  Creator creator;
  std::unique_ptr<X3DNode> first(creator.createFromName("Box"));
  std::unique_ptr<X3DNode> second(creator.createFromName("Box"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both nodes are alive at this point, so different addresses prove that they are different
  // objects.
  EXPECT_NE(first, second);
  auto* box = dynamic_cast<Box*>(first.get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getSize(), SFVec3f(2, 2, 2));
  EXPECT_TRUE(first->getParentList().empty());
  SFString written;
  EXPECT_EQ(first->write(written), "");
  EXPECT_EQ(creator.getComponentNameOf("Transform"), "Grouping");
  EXPECT_EQ(creator.getComponentNameOf("Box"), "Geometry3D");
}

// Names must match exactly: "box" differs from "Box" by case, and " Group" is not trimmed.
// Abstract types and the document elements X3D, head and meta have no creation function either, so
// they take the same path as an unknown name.
TEST(Creator, UnknownLowerCaseAbstractAndDocumentNamesWarnAndGiveNull) {
  Creator creator;
  for (const char* name : {"box", "group", "X3DGroupingNode", "X3DNode", "X3DChildNode",
                           "X3DAbstractNode", "X3D", "head", "meta", "Unknown", " Group", ""}) {
    SCOPED_TRACE(name);
    vorlan_test::LogCapture log;
    EXPECT_EQ(creator.createFromName(name), nullptr);
    EXPECT_EQ(log.lines(), Lines{"warning: " + std::string(name) + " node not implemented!"});
    EXPECT_EQ(creator.getComponentNameOf(name), "");
  }
  vorlan_test::LogCapture log;
  EXPECT_EQ(creator.createFromName("box"), nullptr);
  EXPECT_EQ(log.text(), "warning: box node not implemented!\n");
}

// The warning depends on component and scene graph together. Group entered in "Grouping" of "GL"
// is warned about although the component names are equal, and so is Leaf, whose "Core" belongs to
// another graph. With an empty graph name, the message drops the words about the scene graph. In
// each case the entry is still made and works.
TEST(X3DComponentCreator, DefineWarnsAboutTypesOfOtherComponentsAndEntersThemAllTheSame) {
  const struct {
    const char* component;
    const char* sceneGraph;
    // The node type is a template argument of with, which a table cannot hold, so each case wraps
    // its call in a function.
    std::function<void(TestCreator&)> define;
    const char* name;
    Lines warning;
  } cases[] = {
      {"Grouping", "X3D", [](TestCreator& c) { c.with<Group>(); }, "Group", {}},
      {"Grouping", "X3D", [](TestCreator& c) { c.with<Coordinate>(); }, "Coordinate",
       {"warning: defineNode for Coordinate which doesn't belong to the Grouping component of the "
        "X3D scene graph,",
        "         but to the Rendering component"}},
      {"Grouping", "GL", [](TestCreator& c) { c.with<Group>(); }, "Group",
       {"warning: defineNode for Group which doesn't belong to the Grouping component of the GL "
        "scene graph,",
        "         but to the Grouping component"}},
      {"Grouping", "", [](TestCreator& c) { c.with<Group>(); }, "Group",
       {"warning: defineNode for Group which doesn't belong to the Grouping component,",
        "         but to the Grouping component"}},
      {"Core", "X3D", [](TestCreator& c) { c.with<TEST::Leaf>(); }, "Leaf",
       {"warning: defineNode for Leaf which doesn't belong to the Core component of the X3D "
        "scene graph,",
        "         but to the Core component"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vorlan_test::LogCapture log;
    TestCreator creator(c.component, c.sceneGraph);
    c.define(creator);
    EXPECT_EQ(log.lines(), c.warning);
    EXPECT_TRUE(creator.contains(c.name));
    EXPECT_EQ(creator.getCreationDict().size(), 1u);
    std::unique_ptr<X3DAbstractNode> node(creator.getCreationFunctionOf(c.name)->create());
    EXPECT_EQ(node->getTypeName(), c.name);
  }
}

TEST(X3DComponentCreator, ASecondEntryOfANameReplacesTheFirst) {
  TestCreator creator("Grouping");
  creator.with<Group>(&tagged<1, Group>)->with<Group>(&tagged<2, Group>);
  std::unique_ptr<X3DAbstractNode> node(creator.getCreationFunctionOf("Group")->create());
  EXPECT_EQ(served, 2);
  // The very object entered again stays.
  auto entry = makeTypedEntry<Transform>();
  creator.define(entry);
  creator.define(entry);
  EXPECT_EQ(creator.getCreationFunctionOf("Transform"), entry.second);
  // A name that was not entered gives a null function, so a caller has to test the result before
  // calling create.
  EXPECT_EQ(creator.getCreationFunctionOf("Switch"), nullptr);
  EXPECT_FALSE(creator.contains("Switch"));
}

// In each case the refusal logs one message, leaves list and table alone and takes no hold. The
// count stays 0, and the caller has to delete the creator.
TEST(Creator, ARefusedCreatorLeavesTheFactoryAsItWasAndStaysTheCallers) {
  struct Case {
    const char* what;
    TestCreator* creator;
    const char* message;
  };
  // The creators are built here, ahead of the capture inside the loop, so that any warnings from
  // define do not mix with the refusal message.
  Case cases[] = {
      {"null", nullptr,
       "Creator::setComponentCreator: trying to insert a NULL component creator that is not "
       "allowed!"},
      {"no component", (new TestCreator(nullptr))->with<Group>(&tagged<1, Group>),
       "Creator::setComponentCreator: trying to insert a component creator without component "
       "that is not allowed!"},
      {"GL", (new TestCreator("Grouping", "GL"))->with<Group>(&tagged<1, Group>),
       "Creator::setComponentCreator: trying to insert the component creator of Grouping of GL "
       "scene graph that is not allowed!"},
      {"MESH", (new TestCreator("Extra", "MESH"))->with<Widget>(),
       "Creator::setComponentCreator: trying to insert the component creator of Extra of MESH "
       "scene graph that is not allowed!"},
  };
  Creator creator;
  const std::list<X3DComponentCreator*> before = creator.getComponentCreators();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vorlan_test::LogCapture log;
    creator.setComponentCreator(c.creator);
    EXPECT_EQ(log.lines(), Lines{c.message});
    EXPECT_EQ(creator.getComponentCreators(), before);
    // The result 0 means that the standard function still serves Group. A refused creator that had
    // slipped into the table would answer with its tag 1.
    EXPECT_EQ(servedBy(creator, "Group"), 0);
    EXPECT_EQ(creator.createFromName("Widget"), nullptr);
    if (c.creator) {
      EXPECT_TRUE(isAlive(c.creator));
      EXPECT_EQ(c.creator->getActorNumber(), 0u);
      delete c.creator;
    }
  }
}

TEST(Creator, AReplacingCreatorTakesThePlaceOfTheOneOfItsComponent) {
  Creator creator;
  const SFComponent* geometry = SFComponent::getComponent("X3D", "Geometry3D");
  // A creator holds a reference to its component. Replacing one adds a reference and deleting the
  // old one removes one, so the count must end where it started. It would be one higher if the
  // standard creator were still alive.
  const int references = geometry->getRefCount();

  auto* replacement = (new TestCreator("Geometry3D"))->with<Box>(&tagged<1, Box>);
  creator.setComponentCreator(replacement);
  EXPECT_EQ(componentsOf(creator),
            std::vector<std::string>(std::begin(standardComponents), std::end(standardComponents)));
  EXPECT_EQ(heldOf(creator, "Geometry3D"), replacement);
  EXPECT_EQ(replacement->getActorNumber(), 1u);
  EXPECT_EQ(geometry->getRefCount(), references) << "the standard creator was deleted";

  EXPECT_EQ(servedBy(creator, "Box"), 1);
  vorlan_test::LogCapture log;
  // A creator is replaced as a whole and not merged with its successor. The new one defines just
  // Box, so Cone is gone although its component is still held.
  EXPECT_EQ(creator.createFromName("Cone"), nullptr);
  EXPECT_EQ(log.lines(), Lines{"warning: Cone node not implemented!"});
  EXPECT_EQ(servedBy(creator, "Coordinate"), 0) << "other components stay";

  auto* second = (new TestCreator("Geometry3D"))->with<Box>(&tagged<2, Box>);
  creator.setComponentCreator(second);
  // The factory was its one holder, so the count fell to 0 and auto-delete removed it.
  EXPECT_FALSE(isAlive(replacement));
  EXPECT_EQ(servedBy(creator, "Box"), 2);
}

// A name defined by two held creators: the one set last serves it; letting one
// go leaves what the others still define.
TEST(Creator, TheMergedTableIsWhatTheHeldCreatorsDefineTheOneSetLastWinning) {
  Creator creator;
  X3DComponentCreator* standardGrouping = creator.getComponentCreators().front();
  // Finds the standard Grouping creator by name. The pointer is needed below to hand over the very
  // same object again.
  for (X3DComponentCreator* c : creator.getComponentCreators())
    if (c->getName() == "Grouping") standardGrouping = c;

  auto* extra = (new TestCreator("Extra"))->with<Widget>(&tagged<1, Widget>)->with<Group>(&tagged<1, Group>);
  creator.setComponentCreator(extra);
  EXPECT_EQ(componentsOf(creator).back(), "Extra");
  // Both Grouping and Extra define Group, and Extra was set last, so its tag 1 answers.
  EXPECT_EQ(servedBy(creator, "Group"), 1);
  EXPECT_EQ(servedBy(creator, "Widget"), 1);
  // The two lookups follow different rules. Creation goes by which creator was set last, while the
  // component name comes from the first creator in the list that defines the name. So Extra
  // creates the node and Grouping is still named.
  EXPECT_EQ(creator.getComponentNameOf("Group"), "Grouping") << "list order";
  EXPECT_EQ(creator.getComponentNameOf("Widget"), "Extra");

  // Handing over a held creator again: set last, not deleted, holds unchanged.
  creator.setComponentCreator(standardGrouping);
  // Setting a held creator again changes its precedence, not its place or its count. Treating it
  // as an ordinary replacement would drop the last hold and delete the object being set.
  EXPECT_EQ(standardGrouping->getActorNumber(), 1u);
  EXPECT_EQ(heldOf(creator, "Grouping"), standardGrouping);
  EXPECT_EQ(servedBy(creator, "Group"), 0);
  creator.setComponentCreator(extra);
  EXPECT_TRUE(isAlive(extra));
  EXPECT_EQ(extra->getActorNumber(), 1u);
  EXPECT_EQ(servedBy(creator, "Group"), 1);
  // The eleven standard creators and Extra: the repeated calls have added no second entry.
  EXPECT_EQ(componentsOf(creator).size(), 12u);

  // Replacing "Extra" by a creator without Group and Widget: Group falls back to
  // the Grouping creator, Widget is gone.
  auto* emptyExtra = new TestCreator("Extra");
  creator.setComponentCreator(emptyExtra);
  EXPECT_FALSE(isAlive(extra));
  // The merged table has to be worked out again from the creators still held. Just erasing the
  // names of the removed one would lose Group as well, which Grouping still defines.
  EXPECT_EQ(servedBy(creator, "Group"), 0);
  EXPECT_EQ(servedBy(creator, "Widget"), -1);

  // And the other way round: replacing Grouping leaves Group to "Extra".
  auto* groupExtra = (new TestCreator("Extra"))->with<Group>(&tagged<3, Group>);
  creator.setComponentCreator(groupExtra);
  // Grouping is set last again, so it hides the Group with tag 3 until it is replaced below.
  creator.setComponentCreator(standardGrouping);
  EXPECT_EQ(servedBy(creator, "Group"), 0);
  // This deletes the standard creator, so standardGrouping must not be used after this line. The
  // new one defines Switch alone: Group falls to Extra with tag 3, and Transform has no one left
  // to create it.
  creator.setComponentCreator((new TestCreator("Grouping"))->with<Switch>());
  EXPECT_EQ(servedBy(creator, "Group"), 3);
  EXPECT_EQ(servedBy(creator, "Switch"), 0);
  EXPECT_EQ(servedBy(creator, "Transform"), -1);
  EXPECT_EQ(creator.getComponentNameOf("Group"), "Extra");
}

TEST(Creator, AnEntryOfAnotherSceneGraphCreatesNoX3DNode) {
  Creator creator;
  vorlan_test::LogCapture log;
  creator.setComponentCreator((new TestCreator("Extra"))->with<TEST::Leaf>());
  // Entering Leaf under Extra logs a define warning. It is cleared so that the check below sees
  // the message of createFromName alone.
  log.clear();
  EXPECT_EQ(creator.createFromName("Leaf"), nullptr);
  EXPECT_EQ(log.lines(), Lines{"Creator::createFromName: the node created for Leaf is not an X3D node!"});
  // The type can be looked up only while something keeps it registered. Finding nothing shows that
  // the rejected node was deleted and not leaked.
  EXPECT_EQ(SFType::getTypeOfName("TEST", "Core", "Leaf"), nullptr) << "it was deleted";
}

TEST(Creator, ResetWithAutoDeleteLetsGoAndDeletes) {
  Creator creator;
  auto* extra = (new TestCreator("Extra"))->with<Widget>();
  creator.setComponentCreator(extra);
  // Checks that the component exists before the reset. Without this, finding null afterwards would
  // prove nothing.
  ASSERT_NE(SFComponent::getComponent("X3D", "Lighting"), nullptr);
  creator.reset();
  EXPECT_TRUE(creator.getComponentCreators().empty());
  EXPECT_FALSE(isAlive(extra));
  EXPECT_EQ(SFComponent::getComponent("X3D", "Lighting"), nullptr) << "standard creators deleted";
  for (const char* name : {"Group", "Scene", "Widget"}) {
    vorlan_test::LogCapture log;
    EXPECT_EQ(creator.createFromName(name), nullptr);
    EXPECT_EQ(log.lines(), Lines{"warning: " + std::string(name) + " node not implemented!"});
  }
  // An emptied factory can be filled again, and it then knows just what it is given: Group is
  // served, while Scene has no creator.
  creator.setComponentCreator(new GroupingCreator);
  EXPECT_EQ(servedBy(creator, "Group"), 0);
  EXPECT_EQ(servedBy(creator, "Scene"), -1);
}

TEST(Creator, ResetWithoutAutoDeleteLetsGoAndDeletesNothing) {
  Creator creator;
  creator.setAutoDeleteComponents(false);
  // The list is copied before the reset, because the factory forgets its creators and these
  // pointers are then the one way to delete them.
  const std::list<X3DComponentCreator*> held = creator.getComponentCreators();
  creator.reset();
  EXPECT_TRUE(creator.getComponentCreators().empty());
  EXPECT_EQ(servedBy(creator, "Group"), -1);
  ASSERT_NE(SFComponent::getComponent("X3D", "Lighting"), nullptr) << "standard creators live";
  for (X3DComponentCreator* c : held) {
    EXPECT_EQ(c->getActorNumber(), 0u) << c->getName() << " is held no more";
    delete c;  // the caller's again
  }
  // The component lasted as long as its creator did. It disappears with the deletes above and not
  // with the reset.
  EXPECT_EQ(SFComponent::getComponent("X3D", "Lighting"), nullptr);
}

// A holder that lets a creator go always lowers its count, so the last
// auto-deleting holder deletes it, whichever holders went before.
TEST(Creator, HoldsFallWhenAnyHolderLetsGo) {
  auto* shared = (new TestCreator("Extra"))->with<Widget>();
  auto keeping = std::make_unique<Creator>();
  keeping->reset();  // without the standard creators, which it would not delete
  keeping->setAutoDeleteComponents(false);
  Creator deleting;
  keeping->setComponentCreator(shared);
  deleting.setComponentCreator(shared);
  EXPECT_EQ(shared->getActorNumber(), 2u);

  // This resets the smart pointer and so destroys the factory, whereas deleting.reset() below
  // calls the factory's own method. The count goes from 2 to 1 here and from 1 to 0 there, where
  // the deletion happens.
  keeping.reset();  // the destructor, flag off
  EXPECT_TRUE(isAlive(shared));
  EXPECT_EQ(shared->getActorNumber(), 1u);
  deleting.reset();
  EXPECT_FALSE(isAlive(shared));

  // Replacement with the flag off lowers the count and deletes nothing.
  auto* first = (new TestCreator("Extra"))->with<Widget>();
  auto* second = new TestCreator("Extra");
  {
    Creator other;
    other.reset();
    other.setAutoDeleteComponents(false);
    other.setComponentCreator(first);
    // The second creator replaces the first, since both are for Extra. With the flag off, the
    // first falls to 0 but stays alive, and the test has to delete it.
    other.setComponentCreator(second);
    EXPECT_TRUE(isAlive(first));
    EXPECT_EQ(first->getActorNumber(), 0u);
    EXPECT_EQ(second->getActorNumber(), 1u);
  }
  EXPECT_EQ(second->getActorNumber(), 0u) << "destructor, flag off";
  delete first;
  delete second;

  // The destructor of an auto-deleting holder keeps what another still holds.
  auto* kept = (new TestCreator("Extra"))->with<Widget>();
  // Declared outside the block so that it outlives the other factory and is the remaining holder
  // of the creator.
  Creator survivor;
  {
    Creator goes;
    goes.setComponentCreator(kept);
    survivor.setComponentCreator(kept);
  }
  // Auto-delete removes a creator only when its count reaches 0. The factory that went away
  // lowered it from 2 to 1, so the survivor can go on using it.
  EXPECT_TRUE(isAlive(kept));
  EXPECT_EQ(kept->getActorNumber(), 1u);
  EXPECT_EQ(servedBy(survivor, "Widget"), 0);
  survivor.setAutoDeleteComponents(false);
  survivor.setComponentCreator(kept);  // handing it again never deletes, flag or not
  survivor.setAutoDeleteComponents(true);
  survivor.setComponentCreator(kept);
  EXPECT_TRUE(isAlive(kept));
  EXPECT_EQ(kept->getActorNumber(), 1u);
}

TEST(JoinCreator, TheSecondWinsAndTheJoinedFactoryOutlivesItsArguments) {
  // Both arguments are on the heap so that they can be deleted before the joined factory, which
  // must keep working on its own holds.
  auto* first = new Creator;
  auto* second = new Creator;
  auto* shape = (new TestCreator("Shape"))->with<Shape>(&tagged<2, Shape>);
  second->setComponentCreator(shape);
  auto* extra = (new TestCreator("Extra"))->with<Widget>(&tagged<1, Widget>);
  first->setComponentCreator(extra);
  const X3DComponentCreator* firstCore = heldOf(*first, "Core");
  const X3DComponentCreator* secondCore = heldOf(*second, "Core");

  vorlan_test::LogCapture log;
  std::unique_ptr<Creator> joined(joinCreator(first, second));
  EXPECT_EQ(log.text(), "");
  std::vector<std::string> expected(std::begin(standardComponents), std::end(standardComponents));
  expected.push_back("Extra");
  EXPECT_EQ(componentsOf(*joined), expected);
  EXPECT_EQ(heldOf(*joined, "Shape"), shape);
  // Both arguments hold a Core creator, and the one of the second argument is kept. The first
  // one's creator falls back to a count of 1, held by its own factory alone.
  EXPECT_EQ(heldOf(*joined, "Core"), secondCore);
  EXPECT_EQ(shape->getActorNumber(), 2u);
  EXPECT_EQ(extra->getActorNumber(), 2u);
  EXPECT_EQ(firstCore->getActorNumber(), 1u) << "replaced in the joined factory";
  EXPECT_EQ(servedBy(*joined, "Shape"), 2);
  EXPECT_EQ(servedBy(*joined, "Widget"), 1);
  EXPECT_EQ(servedBy(*first, "Shape"), 0) << "the arguments do not change";
  // Joining gives Extra to the new factory only. The second argument keeps its eleven creators.
  EXPECT_EQ(componentsOf(*second).size(), 11u);

  delete first;
  delete second;
  EXPECT_TRUE(isAlive(shape));
  // The count was 2, one for the second factory and one for the joined one. Deleting the argument
  // gives back its hold and no more.
  EXPECT_EQ(shape->getActorNumber(), 1u);
  EXPECT_EQ(servedBy(*joined, "Shape"), 2);
  EXPECT_EQ(servedBy(*joined, "Widget"), 1);
  EXPECT_EQ(servedBy(*joined, "Scene"), 0);
  // The Shape creator from the second argument defines Shape alone and replaces the standard one
  // as a whole, so the joined factory cannot make a Material.
  EXPECT_EQ(servedBy(*joined, "Material"), -1);
  EXPECT_EQ(servedBy(*joined, "Group"), 0);
}

TEST(JoinCreator, KeepsThePrecedenceWithinEachArgument) {
  Creator first;
  X3DComponentCreator* standardGrouping = nullptr;
  for (X3DComponentCreator* c : first.getComponentCreators())
    if (c->getName() == "Grouping") standardGrouping = c;
  // Extra ends up last in the list, but Grouping is set last by the next line. Joining in list
  // order would set Extra last and answer with tag 1, so the order of setting has to be carried
  // over.
  first.setComponentCreator((new TestCreator("Extra"))->with<Group>(&tagged<1, Group>));
  first.setComponentCreator(standardGrouping);  // set last: serves Group
  ASSERT_EQ(servedBy(first, "Group"), 0);

  // The second argument is emptied so that it cannot override anything. The result then depends on
  // the precedence within the first one.
  Creator empty;
  empty.reset();
  std::unique_ptr<Creator> joined(joinCreator(&first, &empty));
  EXPECT_EQ(servedBy(*joined, "Group"), 0);
  EXPECT_EQ(joined->getComponentNameOf("Group"), "Grouping");
}

// A null argument is reported and skipped, and the other argument is still joined. The caller gets
// a usable factory in each case, not a null pointer.
TEST(JoinCreator, RefusesANullCreator) {
  Creator second;
  auto* extra = (new TestCreator("Extra"))->with<Widget>();
  second.setComponentCreator(extra);
  {
    vorlan_test::LogCapture log;
    std::unique_ptr<Creator> joined(joinCreator(nullptr, &second));
    EXPECT_EQ(log.lines(), Lines{"joinCreator: trying to join a NULL creator that is not allowed!"});
    EXPECT_EQ(servedBy(*joined, "Widget"), 0);
    // One hold by the second factory and one by the joined one, which ends with this block.
    EXPECT_EQ(extra->getActorNumber(), 2u);
  }
  vorlan_test::LogCapture log;
  std::unique_ptr<Creator> joined(joinCreator(nullptr, nullptr));
  EXPECT_EQ(log.lines(), (Lines{"joinCreator: trying to join a NULL creator that is not allowed!",
                                "joinCreator: trying to join a NULL creator that is not allowed!"}));
  // With nothing to join, the result still has the eleven standard creators and is not empty.
  EXPECT_EQ(componentsOf(*joined).size(), 11u);
  EXPECT_EQ(servedBy(*joined, "Group"), 0);
}
