#ifndef VORLAN_CORE_NODESET_H
#define VORLAN_CORE_NODESET_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorlan {

/// A set of node addresses: open addressing in one flat table, so that a walk
/// over a large graph asks it in constant time without a heap node per entry.
class NodeSet {
public:
  bool contains(const void* node) const {
    if (slots_.empty() || !node) return false;
    for (std::size_t i = indexOf(node);; i = (i + 1) & mask()) {
      if (slots_[i] == node) return true;
      if (!slots_[i]) return false;
    }
  }
  /// False when the node was in the set already (null is never held).
  bool insert(const void* node) {
    if (!node) return false;
    if ((count_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = indexOf(node);; i = (i + 1) & mask()) {
      if (slots_[i] == node) return false;
      if (!slots_[i]) {
        slots_[i] = node;
        ++count_;
        return true;
      }
    }
  }
  std::size_t size() const { return count_; }
  /// Empties the set, keeping its table.
  void clear() {
    slots_.assign(slots_.size(), nullptr);
    count_ = 0;
  }
  /// Empties the set and gives its table back.
  void release() {
    std::vector<const void*>().swap(slots_);
    count_ = 0;
    shift_ = 64;
  }

private:
  std::size_t mask() const { return slots_.size() - 1; }
  // Fibonacci hashing: the top bits of the product spread neighbouring addresses.
  std::size_t indexOf(const void* node) const {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> shift_);
  }
  void grow() {
    std::vector<const void*> old(slots_.empty() ? 64 : slots_.size() * 2, nullptr);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
    count_ = 0;
    for (const void* node : old)
      if (node) insert(node);
  }

  std::vector<const void*> slots_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;  // 64 - log2 of the table size
};

}  // namespace Vorlan

#endif
