#ifndef VORLAN_CORE_PARENTLIST_H
#define VORLAN_CORE_PARENTLIST_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorlan {

class X3DAbstractNode;

/// The parents of a node in the order they attached it (a parent may repeat).
///
/// A parent that lets go leaves a hole, and holes are jumped over through a
/// table of links to the next entry that may be live (kept short as it is
/// followed), made only once the first hole appears; holes are squeezed out
/// once they are half the list. So a node shared by many parents that let go of
/// it one after the other (a release, the splitting of shared nodes) costs
/// linear time overall, while a node with one parent costs one small vector.
class ParentList {
public:
  void add(X3DAbstractNode* parent) {
    entries_.push_back(parent);
    if (!next_.empty()) next_.push_back(static_cast<Index>(entries_.size()));
    ++size_;
  }
  /// Drops the first entry equal to `parent`; false when there is none.
  bool remove(const X3DAbstractNode* parent) {
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) {
      if (entries_[i] != parent) continue;
      makeHole(i);
      return true;
    }
    return false;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// How often `parent` is listed.
  std::size_t count(const X3DAbstractNode* parent) const {
    std::size_t n = 0;
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) n += entries_[i] == parent;
    return n;
  }
  bool contains(const X3DAbstractNode* parent) const {
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1))
      if (entries_[i] == parent) return true;
    return false;
  }
  /// Calls f for each parent, in order.
  template <class F>
  void forEach(F f) const {
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) f(entries_[i]);
  }
  /// The parents, in order.
  std::vector<X3DAbstractNode*> toVector() const {
    std::vector<X3DAbstractNode*> parents;
    parents.reserve(size_);
    forEach([&parents](X3DAbstractNode* parent) { parents.push_back(parent); });
    return parents;
  }

private:
  using Index = std::uint32_t;

  /// The first live entry at or after i (the end when there is none).
  std::size_t live(std::size_t i) const {
    std::size_t j = i;
    while (j < entries_.size() && !entries_[j]) j = next_[j];
    while (i < j && !entries_[i]) {  // every hole passed now links to j
      const std::size_t after = next_[i];
      next_[i] = static_cast<Index>(j);
      i = after;
    }
    return j;
  }

  void makeHole(std::size_t i) {
    if (next_.empty()) {
      next_.resize(entries_.size());
      for (std::size_t k = 0; k < next_.size(); ++k) next_[k] = static_cast<Index>(k + 1);
    }
    entries_[i] = nullptr;
    next_[i] = static_cast<Index>(i + 1);
    --size_;
    if (i == first_) first_ = live(i);
    if (size_ * 2 < entries_.size() || size_ == 0) squeeze();
  }

  void squeeze() {
    std::size_t kept = 0;
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) entries_[kept++] = entries_[i];
    entries_.resize(kept);
    std::vector<Index>().swap(next_);
    first_ = 0;
  }

  std::vector<X3DAbstractNode*> entries_;  // null entries are holes
  mutable std::vector<Index> next_;        // for a hole: an index at or before the next live entry
  std::size_t first_ = 0;                  // no live entry before it
  std::size_t size_ = 0;
};

}  // namespace Vorlan

#endif
