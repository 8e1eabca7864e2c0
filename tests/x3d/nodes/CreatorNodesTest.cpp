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

struct Row {
  const char* element;
  const char* component;
  bool (*isExactly)(const X3DNode* node);
  FakeElement::Attributes attributes;
  const char* written;
};

template <class T>
bool isExactly(const X3DNode* node) {
  return node && typeid(*node) == typeid(T);
}

// In the order the creators register them.
const Row rows[] = {
    // Core
    {"Scene", "Core", &isExactly<Scene>, {{"bboxSize", "4 5 6"}}, R"( bboxSize="4 5 6")"},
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
    {"Normal", "Rendering", &isExactly<Normal>, {{"vector", "0 0 1"}}, R"( vector="0 0 1")"},
    // Texturing
    {"TextureCoordinate", "Texturing", &isExactly<TextureCoordinate>, {{"point", "0 0 1 0"}},
     R"( point="0 0, 1 0")"},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.element; }

class CreatorNodes : public testing::TestWithParam<Row> {
protected:
  static void SetUpTestSuite() {
    vorlan_test::LogCapture log;
    creator_ = new Creator;
    defineLog_ = new std::string(log.text());
  }
  static void TearDownTestSuite() {
    delete creator_;
    delete defineLog_;
  }
  static Creator* creator_;
  static std::string* defineLog_;
};

Creator* CreatorNodes::creator_ = nullptr;
std::string* CreatorNodes::defineLog_ = nullptr;

TEST_P(CreatorNodes, CreateLoadWrite) {
  const Row& row = GetParam();
  EXPECT_EQ(*defineLog_, "") << "no define warnings";
  vorlan_test::LogCapture log;

  std::unique_ptr<X3DNode> node(creator_->createFromName(row.element));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(row.isExactly(node.get()));
  EXPECT_EQ(node->getTypeName(), row.element);
  EXPECT_EQ(node->getType()->getComponentName(), row.component);
  EXPECT_EQ(creator_->getComponentNameOf(row.element), row.component);

  SFString fresh;
  EXPECT_EQ(node->write(fresh), "") << "a new node has its defaults";

  const FakeElement element(row.element, row.attributes);
  node->load(&element);
  SFString out;
  EXPECT_EQ(node->write(out), row.written);
  EXPECT_EQ(log.text(), "");
}

std::string rowName(const testing::TestParamInfo<Row>& info) { return info.param.element; }

INSTANTIATE_TEST_SUITE_P(Table, CreatorNodes, testing::ValuesIn(rows), rowName);

TEST(CreatorNodesTable, CoversExactlyTheNamesTheCreatorsDefine) {
  std::set<std::string> expected;
  for (const Row& row : rows) EXPECT_TRUE(expected.insert(row.element).second) << row.element;
  Creator creator;
  std::set<std::string> defined;
  for (const X3DComponentCreator* c : creator.getComponentCreators())
    for (const auto& entry : c->getCreationDict()) {
      EXPECT_TRUE(defined.insert(entry.first).second) << entry.first << " defined twice";
      EXPECT_NE(entry.second, nullptr);
    }
  EXPECT_EQ(defined, expected);
}

}  // namespace
