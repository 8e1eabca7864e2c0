// The reader's table of DEF names.

#include <gtest/gtest.h>

#include <string>

#include <vorlan/x3d/processors/internal/NameTable.h>

using namespace Vorlan;
using namespace Vorlan::X3D;

TEST(NameTable, NamesKeepTheirEntriesThroughGrowth) {
  NameTable<int> table;
  EXPECT_EQ(table.find("a"), -1);
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    const int index = table.insert(SFString("T" + std::to_string(i)));
    ASSERT_EQ(index, i);
    EXPECT_EQ(table.value(index), 0);  // a new entry starts value-initialized
    table.value(index) = i * 3;
  }
  // A name given again keeps its entry; names differing in one byte or in
  // length are apart.
  EXPECT_EQ(table.insert("T77"), 77);
  EXPECT_EQ(table.size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int index = table.find(SFString("T" + std::to_string(i)));
    ASSERT_EQ(index, i);
    EXPECT_EQ(table.value(index), i * 3);
  }
  EXPECT_EQ(table.find("T"), -1);
  EXPECT_EQ(table.find("T200000"), -1);
  EXPECT_EQ(table.find(SFString("T1\0", 3)), -1);
  EXPECT_EQ(table.insert(""), count);

  table.clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.find("T1"), -1);
  EXPECT_EQ(table.insert("T1"), 0);
}
