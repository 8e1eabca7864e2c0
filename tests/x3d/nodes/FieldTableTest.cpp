// Attribute texts: XML escaping of written values, the url list in single
// quotes, and the field-table forms that later node classes use (a blank
// around "=", an SFString default, a load stored through a setter).

#include <gtest/gtest.h>

#include <string>

#include <vorlan/x3d.h>
#include <vorlan/x3d/nodes/internal/FieldTable.h>

#include "support/FakeElement.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::written;
using vorlan_test::FakeElement;

namespace {

// A node in the shape of the properties and index-list nodes: an SFString
// with a default, written with blanks around "=", an int, and an index list
// that load closes with -1 through its setter.
class Styled : public X3DNode {
public:
  // hatch_ has no initializer of its own, so setDefaults must run before anything reads it; the
  // table gives it 1 and gives style_ NONE. The index entry names no default, and index_ starts as
  // an empty list.
  Styled() {
    fields().setDefaults(*this);
    defineTypeName(this, "Styled", "Test", "");
  }
  void load(const X3DFileElement* element) override { fields().load(*this, element); }
  SFString& write(SFString& out) const override { return fields().write(*this, out); }

  const SFString& getStyle() const { return style_; }
  const MFInt32& getIndex() const { return index_; }
  // Stores the list first, then closes the stored copy if needed: {} becomes {-1}, {4, 5} becomes
  // {4, 5, -1}, and a list already ending in -1 stays as it is. The empty check has to come first,
  // since an empty list has no last element to compare.
  void setIndex(const MFInt32& index) {
    index_ = index;
    if (index_.empty() || index_.back() != -1) index_.push_back(-1);
  }

private:
  static const FieldTable<Styled>& fields() {
    // Built on the first call and never deleted, so the reference stays valid for nodes with
    // static storage that are destroyed late at exit.
    static const FieldTable<Styled>& table = *new FieldTable<Styled>{
        {"style", &Styled::style_, SFString("NONE"), AttributeStyle::spaced},
        {"hatch", &Styled::hatch_, 1, AttributeStyle::spaced},
        {"index", &Styled::index_, &Styled::setIndex}};
    return table;
  }

  SFString style_;
  int hatch_;
  MFInt32 index_;
};

TEST(AttributeText, EscapesAmpersandAnglesAndTheDelimitingQuote) {
  struct Case {
    const char* text;
    char quote;
    const char* escaped;
  };
  const Case cases[] = {
      {"plain text", '"', "plain text"},
      {"a&b<c>d", '"', "a&amp;b&lt;c&gt;d"},
      {R"(say "hi" & 'bye')", '"', R"(say &quot;hi&quot; &amp; 'bye')"},
      {R"(say "hi" & 'bye')", '\'', R"(say "hi" &amp; &apos;bye&apos;)"},
      {"&amp;", '"', "&amp;amp;"},
      {"", '"', ""},
  };
  // A text that already holds an entity is escaped once more, so a caller must pass decoded text
  // and escape it a single time.
  for (const Case& c : cases) EXPECT_EQ(escapeAttributeText(c.text, c.quote), c.escaped) << c.text;
}

TEST(AttributeText, StylesPlaceTheBlanksAndQuotes) {
  SFString out;
  appendAttribute(out, "a", "1");
  appendAttribute(out, "b", "2", AttributeStyle::spaced);
  appendAttribute(out, "c", R"("x", "y")", AttributeStyle::singleQuoted);
  EXPECT_EQ(out, R"( a="1" b = "2" c='"x", "y"')");
}

TEST(UrlObject, WritesTheListInSingleQuotesWithEachItemInDoubleQuotes) {
  X3DUrlObject object;
  SFString out;
  object.write(out);
  EXPECT_EQ(out, "");
  object.setUrl(MFString{"a.jpg", "textures/b.jpg"});
  object.write(out);
  EXPECT_EQ(out, R"( url='"a.jpg", "textures/b.jpg"')");
}

TEST(UrlObject, AValueReadWithEntitiesIsWrittenBackEscaped) {
  // The parser hands over the decoded text of url='"R&amp;D&apos;s.jpg"'.
  X3DUrlObject object;
  // A blank alone parts the two items here, while write joins them with a comma and a blank: the
  // text written is a normal form, not a copy of the text read.
  const FakeElement element("ImageTexture", {{"url", R"("R&D's <1>.jpg" "b.jpg")"}});
  object.load(&element);
  ASSERT_EQ(object.getUrl(), (MFString{"R&D's <1>.jpg", "b.jpg"}));
  SFString out;
  object.write(out);
  EXPECT_EQ(out, R"( url='"R&amp;D&apos;s &lt;1&gt;.jpg", "b.jpg"')");
}

TEST(FieldTable, WritesAStringFieldEscapedAndSpacedWhenItDiffersFromItsDefault) {
  Styled node;
  EXPECT_EQ(written(node), "");
  EXPECT_EQ(node.getStyle(), "NONE");
  const FakeElement element("Styled", {{"style", R"(a "b" & <c>)"}, {"hatch", "3"}});
  node.load(&element);
  EXPECT_EQ(node.getStyle(), R"(a "b" & <c>)");
  EXPECT_EQ(written(node), R"( style = "a &quot;b&quot; &amp; &lt;c&gt;" hatch = "3")");

  // hatch returns to its default 1 and so drops out of the text. Neither element carries index,
  // and no index is written: an absent attribute does not reach setIndex, which would have stored
  // a -1.
  const FakeElement empty("Styled", {{"style", ""}, {"hatch", "1"}});
  node.load(&empty);
  EXPECT_EQ(written(node), R"( style = "")") << "an empty string differs from NONE";
}

TEST(FieldTable, LoadStoresThroughTheGivenSetter) {
  struct Case {
    const char* text;
    MFInt32 stored;
  };
  const Case cases[] = {{"0 1 2", {0, 1, 2, -1}}, {"0 1 2 -1", {0, 1, 2, -1}}, {"", {-1}}};
  for (const Case& c : cases) {
    Styled node;
    const FakeElement element("Styled", {{"index", c.text}});
    node.load(&element);
    EXPECT_EQ(node.getIndex(), c.stored) << c.text;
  }
  Styled node;
  const FakeElement element("Styled", {{"index", "4 5"}});
  node.load(&element);
  // The text comes from the stored member, so the -1 added by the setter is written too, and
  // loading that text again stores the same list.
  EXPECT_EQ(written(node), R"( index="4 5 -1")");
}

}  // namespace
