#ifndef VORLAN_CORE_INTERNAL_NODEMAP_H
#define VORLAN_CORE_INTERNAL_NODEMAP_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vorlan {
namespace internal {

/// A map from addresses (nodes, faces, vertices) to small values: open
/// addressing in flat tables, as NodeSet is for sets, so that a walk over a
/// large graph looks them up without a heap node per entry. Null keys are
/// never held. A value's address holds until the map grows or is emptied.
template <class Value>
class NodeMap {
public:
  /// Room for `count` entries without growing.
  void reserve(std::size_t count) {
    std::size_t size = 64;
    while (size < 2 * count) size *= 2;
    if (size > keys_.size()) rehash(size);
  }
  /// The value of the key, or null when it has none.
  Value* find(const void* key) {
    const std::size_t i = slotOf(key);
    return i == none ? nullptr : &values_[i];
  }
  const Value* find(const void* key) const {
    const std::size_t i = slotOf(key);
    return i == none ? nullptr : &values_[i];
  }
  /// The value of the key, added as `initial` when it has none; the second
  /// member tells whether it was added ({null, false} for a null key).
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
  /// Stores the value for the key, replacing an earlier one.
  void set(const void* key, const Value& value) {
    auto [stored, added] = insert(key, value);
    if (stored && !added) *stored = value;
  }
  std::size_t size() const { return count_; }

private:
  static constexpr std::size_t none = ~std::size_t(0);

  std::size_t mask() const { return keys_.size() - 1; }
  // Fibonacci hashing: the top bits of the product spread neighbouring addresses.
  std::size_t indexOf(const void* key) const {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> shift_);
  }
  std::size_t slotOf(const void* key) const {
    if (keys_.empty() || !key) return none;
    for (std::size_t i = indexOf(key);; i = (i + 1) & mask()) {
      if (keys_[i] == key) return i;
      if (!keys_[i]) return none;
    }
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

}  // namespace internal
}  // namespace Vorlan

#endif
