// Parent lists: the order of attachment, removal of the first equal entry, and
// the holes a removal leaves, against a plain vector as the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <vorlan/core/ParentList.h>

using Vorlan::ParentList;
using Vorlan::X3DAbstractNode;

namespace {

X3DAbstractNode* node(int i) { return reinterpret_cast<X3DAbstractNode*>(static_cast<std::uintptr_t>(16 * (i + 1))); }

void expectSame(const ParentList& list, const std::vector<X3DAbstractNode*>& model) {
  ASSERT_EQ(list.toVector(), model);
  ASSERT_EQ(list.size(), model.size());
  ASSERT_EQ(list.empty(), model.empty());
  for (int i = 0; i < 8; ++i) {
    const auto n = static_cast<std::size_t>(std::count(model.begin(), model.end(), node(i)));
    ASSERT_EQ(list.count(node(i)), n);
    ASSERT_EQ(list.contains(node(i)), n > 0);
  }
}

TEST(ParentList, BehavesAsAVectorThatDropsTheFirstEqualEntry) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    ParentList list;
    std::vector<X3DAbstractNode*> model;
    const int parents = 1 + round % 8;  // few distinct parents, so entries repeat
    for (int step = 0; step < 300; ++step) {
      X3DAbstractNode* p = node(static_cast<int>(random() % parents));
      if (random() % 3) {
        list.add(p);
        model.push_back(p);
      } else {
        auto it = std::find(model.begin(), model.end(), p);
        const bool held = it != model.end();
        if (held) model.erase(it);
        ASSERT_EQ(list.remove(p), held);
      }
      expectSame(list, model);
    }
  }
}

TEST(ParentList, ParentsLettingGoInOrderOrFromTheMiddleKeepTheRestInOrder) {
  ParentList list;
  std::vector<X3DAbstractNode*> model;
  for (int i = 0; i < 1000; ++i) {
    list.add(node(i));
    model.push_back(node(i));
  }
  // The first parent keeps the node; every other lets go, in order.
  for (int i = 1; i < 1000; i += 2) {
    ASSERT_TRUE(list.remove(node(i)));
    model.erase(std::find(model.begin(), model.end(), node(i)));
  }
  expectSame(list, model);
  EXPECT_FALSE(list.remove(node(1)));
  for (int i = 0; i < 1000; i += 2) ASSERT_TRUE(list.remove(node(i)));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.toVector().empty());
  list.add(node(3));
  EXPECT_EQ(list.toVector(), std::vector<X3DAbstractNode*>{node(3)});
}

}  // namespace
