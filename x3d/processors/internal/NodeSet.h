#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_NODESET_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_NODESET_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorlan::X3D {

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
  }

private:
  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t indexOf(const void* node) const {
    auto bits = reinterpret_cast<std::uintptr_t>(node);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15u >> 20) & mask();
  }
  void grow() {
    std::vector<const void*> old(slots_.empty() ? 64 : slots_.size() * 2, nullptr);
    old.swap(slots_);
    count_ = 0;
    for (const void* node : old)
      if (node) insert(node);
  }

  std::vector<const void*> slots_;
  std::size_t count_ = 0;
};

}  // namespace Vorlan::X3D

#endif
