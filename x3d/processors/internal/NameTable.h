#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_NAMETABLE_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_NAMETABLE_H

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <vorlan/core/SFString.h>

namespace Vorlan::X3D {

/// Names to values in flat tables: the names and values in the order they came,
/// found through an open-addressing table of their positions. A file's DEF names
/// go in by the ten thousand, and no entry costs a heap node of its own. An
/// entry keeps its index until clear().
template <class T>
class NameTable {
public:
  /// The index of the name's entry, or -1.
  int find(const SFString& name) const {
    if (slots_.empty()) return -1;
    const std::uint32_t hash = hashOf(name);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (slot.index < 0) return -1;
      if (slot.hash == hash && names_[static_cast<std::size_t>(slot.index)] == name)
        return slot.index;
    }
  }

  /// The index of the name's entry; a new name gets an entry with a
  /// value-initialized value.
  int insert(SFString name) {
    if ((names_.size() + 1) * 2 > slots_.size()) grow();
    const std::uint32_t hash = hashOf(name);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      Slot& slot = slots_[i];
      if (slot.index < 0) {
        slot = Slot{hash, static_cast<std::int32_t>(names_.size())};
        names_.push_back(std::move(name));
        values_.emplace_back();
        return slot.index;
      }
      if (slot.hash == hash && names_[static_cast<std::size_t>(slot.index)] == name)
        return slot.index;
    }
  }

  T& value(int index) { return values_[static_cast<std::size_t>(index)]; }
  const T& value(int index) const { return values_[static_cast<std::size_t>(index)]; }
  std::size_t size() const { return names_.size(); }

  /// Forgets every entry and gives the tables back.
  void clear() {
    std::vector<Slot>().swap(slots_);
    std::vector<SFString>().swap(names_);
    std::vector<T>().swap(values_);
  }

private:
  struct Slot {
    std::uint32_t hash;
    std::int32_t index;  // -1: empty
  };

  // FNV-1a from a start drawn for each process, then mixed: a file cannot
  // choose names that all meet in one run of slots.
  static std::uint32_t hashOf(const SFString& name) {
    static const std::uint64_t start =
        std::random_device()() * 0x100000001B3ull ^ 0xCBF29CE484222325ull;
    std::uint64_t h = start;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
  }
  std::size_t mask() const { return slots_.size() - 1; }

  void grow() {
    std::vector<Slot> slots(slots_.empty() ? 64 : slots_.size() * 2, Slot{0, -1});
    slots.swap(slots_);
    for (const Slot& slot : slots) {
      if (slot.index < 0) continue;
      std::size_t i = slot.hash & mask();
      while (slots_[i].index >= 0) i = (i + 1) & mask();
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<SFString> names_;
  std::vector<T> values_;
};

}  // namespace Vorlan::X3D

#endif
