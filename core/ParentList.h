#ifndef VORLAN_CORE_PARENTLIST_H
#define VORLAN_CORE_PARENTLIST_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorlan {

class X3DAbstractNode;

/// The parents of a node in the order they attached it (a parent may repeat).
///
/// A parent that lets go leaves a hole that holds a link to an entry at or
/// before the next live one (holes are odd numbers; node addresses are even),
/// and links are kept short as they are followed; holes are squeezed out once
/// they are half the list. So a node shared by many parents that let go of it
/// one after the other (a release, the splitting of shared nodes) costs linear
/// time overall, in the memory of one vector.
class ParentList {
public:
  void add(X3DAbstractNode* parent) {
    entries_.push_back(reinterpret_cast<Entry>(parent));
    ++size_;
  }
  /// Drops the first entry equal to `parent`; false when there is none.
  bool remove(const X3DAbstractNode* parent) {
    const Entry wanted = reinterpret_cast<Entry>(parent);
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) {
      if (entries_[i] != wanted) continue;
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
    forEach([&n, parent](const X3DAbstractNode* held) { n += held == parent; });
    return n;
  }
  bool contains(const X3DAbstractNode* parent) const {
    const Entry wanted = reinterpret_cast<Entry>(parent);
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1))
      if (entries_[i] == wanted) return true;
    return false;
  }
  /// Calls f for each parent, in order.
  template <class F>
  void forEach(F f) const {
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1))
      f(reinterpret_cast<X3DAbstractNode*>(entries_[i]));
  }
  /// The parents, in order.
  std::vector<X3DAbstractNode*> toVector() const {
    std::vector<X3DAbstractNode*> parents;
    parents.reserve(size_);
    forEach([&parents](X3DAbstractNode* parent) { parents.push_back(parent); });
    return parents;
  }

private:
  using Entry = std::uintptr_t;

  static bool isHole(Entry entry) { return entry & 1u; }
  static Entry hole(std::size_t next) { return (static_cast<Entry>(next) << 1) | 1u; }
  static std::size_t linkOf(Entry entry) { return static_cast<std::size_t>(entry >> 1); }

  /// The first live entry at or after i (the end when there is none).
  std::size_t live(std::size_t i) const {
    std::size_t j = i;
    while (j < entries_.size() && isHole(entries_[j])) j = linkOf(entries_[j]);
    while (i < j) {  // every hole passed now links to j
      const std::size_t after = linkOf(entries_[i]);
      entries_[i] = hole(j);
      i = after;
    }
    return j;
  }

  void makeHole(std::size_t i) {
    entries_[i] = hole(i + 1);
    --size_;
    if (i == first_) first_ = static_cast<std::uint32_t>(live(i));
    if (size_ * 2 < entries_.size()) squeeze();
  }

  void squeeze() {
    std::size_t kept = 0;
    for (std::size_t i = live(first_); i < entries_.size(); i = live(i + 1)) entries_[kept++] = entries_[i];
    entries_.resize(kept);
    first_ = 0;
  }

  mutable std::vector<Entry> entries_;  // node addresses, and holes (odd) linking onwards
  std::uint32_t first_ = 0;             // no live entry before it
  std::uint32_t size_ = 0;
};

}  // namespace Vorlan

#endif
