#ifndef VORLAN_MESH_PROCESSORS_INTERNAL_POINTERMAP_H
#define VORLAN_MESH_PROCESSORS_INTERNAL_POINTERMAP_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vorlan::MESH {

/// A map from addresses (faces, vertices) to small values in one flat table
/// with open addressing, as NodeSet is for sets: the flood fills ask it once
/// per neighbour, so it allocates nothing per entry.
template <class Value>
class PointerMap {
public:
  /// Room for `count` entries without growing.
  void reserve(std::size_t count) {
    std::size_t size = 64;
    while (size < 2 * count) size *= 2;
    if (size > keys_.size()) rehash(size);
  }
  /// The value of the key, or null when it has none.
  Value* find(const void* key) {
    if (keys_.empty() || !key) return nullptr;
    for (std::size_t i = indexOf(key);; i = (i + 1) & mask()) {
      if (keys_[i] == key) return &values_[i];
      if (!keys_[i]) return nullptr;
    }
  }
  /// The value of the key, added as `initial` when it has none; the second
  /// member tells whether it was added. Null keys are not held.
  std::pair<Value*, bool> insert(const void* key, const Value& initial) {
    if (!key) return {nullptr, false};
    if ((count_ + 1) * 2 > keys_.size()) rehash(keys_.empty() ? 64 : keys_.size() * 2);
    for (std::size_t i = indexOf(key);; i = (i + 1) & mask()) {
      if (keys_[i] == key) return {&values_[i], false};
      if (!keys_[i]) {
        keys_[i] = key;
        values_[i] = initial;
        ++count_;
        return {&values_[i], true};
      }
    }
  }
  std::size_t size() const { return count_; }

private:
  std::size_t mask() const { return keys_.size() - 1; }
  // Fibonacci hashing: the top bits of the product spread neighbouring addresses.
  std::size_t indexOf(const void* key) const {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> shift_);
  }
  void rehash(std::size_t size) {
    std::vector<const void*> keys(size, nullptr);
    std::vector<Value> values(size);
    keys.swap(keys_);
    values.swap(values_);
    shift_ = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --shift_;
    count_ = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i]) insert(keys[i], values[i]);
  }

  std::vector<const void*> keys_;
  std::vector<Value> values_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;  // 64 - log2 of the table size
};

}  // namespace Vorlan::MESH

#endif
