// The flat address map against std::map as the model: values survive the
// table's growth, set replaces, insert keeps, null keys are never held.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include <vorlan/core/internal/NodeMap.h>

using Vorlan::internal::NodeMap;

namespace {

// Neighbouring, aligned addresses, as nodes of one allocation run lie.
const void* key(unsigned i) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(64 * (i + 1))); }

// The fixed seed repeats the same steps in each run. With 20000 steps over 5000 keys a key comes
// up about four times, so replacing and refusing are both exercised.
TEST(NodeMap, BehavesAsAMapOfAddressesThroughItsGrowth) {
  std::mt19937 random(11);
  NodeMap<int> map;
  std::map<const void*, int> model;
  for (int step = 0; step < 20000; ++step) {
    const void* k = key(random() % 5000);
    const int value = static_cast<int>(random() % 1000);
    if (random() % 2) {
      map.set(k, value);
      model[k] = value;
    } else {
      // For a key already held, insert answers the old value and false, as emplace does.
      auto [stored, added] = map.insert(k, value);
      auto [entry, fresh] = model.emplace(k, value);
      ASSERT_TRUE(stored);
      ASSERT_EQ(added, fresh);
      ASSERT_EQ(*stored, entry->second);
    }
  }
  ASSERT_EQ(map.size(), model.size());
  // The const reference selects the const find.
  const NodeMap<int>& constant = map;
  for (unsigned i = 0; i < 5000; ++i) {
    auto it = model.find(key(i));
    const int* found = constant.find(key(i));
    // About 5000 / e^4, or some 90 keys, can be expected never to be drawn; they test the search
    // for an absent key.
    if (it == model.end()) {
      EXPECT_EQ(found, nullptr) << i;
    } else {
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(*found, it->second) << i;
    }
  }
}

TEST(NodeMap, HoldsNoNullKeyAndReservedRoomKeepsValuesInPlace) {
  NodeMap<int> map;
  EXPECT_EQ(map.find(nullptr), nullptr);
  EXPECT_EQ(map.find(key(0)), nullptr) << "an empty map has no table to search";
  // The pointer is null here, so it must be checked before it is followed when a key may be null.
  EXPECT_EQ(map.insert(nullptr, 1), (std::pair<int*, bool>{nullptr, false}));
  map.set(nullptr, 2);
  EXPECT_EQ(map.size(), 0u);

  // Room is reserved before the first insert because the pointer kept below has to survive the 999
  // inserts after it.
  map.reserve(1000);
  int* first = map.insert(key(0), 7).first;
  for (unsigned i = 1; i < 1000; ++i) map.insert(key(i), static_cast<int>(i));
  EXPECT_EQ(map.find(key(0)), first) << "no growth within the reserved room";
  *map.find(key(500)) = -1;
  EXPECT_EQ(*map.find(key(500)), -1);
  EXPECT_EQ(map.size(), 1000u);
}

}  // namespace
