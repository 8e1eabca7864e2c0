#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_NODEINDEX_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_NODEINDEX_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorlan::X3D {

/// A map from node addresses to non-negative numbers (positions in a list kept
/// beside it): open addressing in flat tables, as NodeSet does, so that a walk
/// over a large graph looks nodes up without a heap node per entry.
class NodeIndex {
public:
  /// The number stored for the node, or -1.
  int find(const void* node) const {
    if (keys_.empty() || !node) return -1;
    for (std::size_t i = indexOf(node);; i = (i + 1) & mask()) {
      if (keys_[i] == node) return values_[i];
      if (!keys_[i]) return -1;
    }
  }
  /// Stores the number for the node, replacing an earlier one (null is never held).
  void set(const void* node, int value) {
    if (!node) return;
    if ((count_ + 1) * 2 > keys_.size()) grow();
    for (std::size_t i = indexOf(node);; i = (i + 1) & mask()) {
      if (keys_[i] == node) {
        values_[i] = value;
        return;
      }
      if (!keys_[i]) {
        keys_[i] = node;
        values_[i] = value;
        ++count_;
        return;
      }
    }
  }
  std::size_t size() const { return count_; }
  /// Empties the map and gives its tables back.
  void release() {
    std::vector<const void*>().swap(keys_);
    std::vector<int>().swap(values_);
    count_ = 0;
    shift_ = 64;
  }

private:
  std::size_t mask() const { return keys_.size() - 1; }
  std::size_t indexOf(const void* node) const {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> shift_);
  }
  void grow() {
    std::vector<const void*> oldKeys(keys_.empty() ? 64 : keys_.size() * 2, nullptr);
    std::vector<int> oldValues(oldKeys.size(), -1);
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    shift_ = 64;
    for (std::size_t size = keys_.size(); size > 1; size >>= 1) --shift_;
    count_ = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
      if (oldKeys[i]) set(oldKeys[i], oldValues[i]);
  }

  std::vector<const void*> keys_;
  std::vector<int> values_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;  // 64 - log2 of the table size
};

}  // namespace Vorlan::X3D

#endif
