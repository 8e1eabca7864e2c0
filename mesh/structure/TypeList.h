#ifndef VORLAN_MESH_STRUCTURE_TYPELIST_H
#define VORLAN_MESH_STRUCTURE_TYPELIST_H

// Lists of data classes chosen at compile time: the mesh elements and nodes are
// class templates over such lists and hold one object of every class of theirs.
//
//   using FaceData = tlist<MESH::FaceNormalData, tlist<MESH::FaceColorData, nil>>;
//   clist<FaceData> data;
//   data.get<MESH::FaceNormalData>().setNormal(SFVec3f(0, 0, 1));

#include <type_traits>

namespace Vorlan {

/// The end of a type list (and the empty list).
struct nil {};

/// A type list: Head, then the types of the list Tail.
template <class Head, class Tail>
struct tlist {
  using head = Head;
  using tail = Tail;
};

template <class T>
inline constexpr bool notInList = false;

/// One object of every type of the type list List, reached by type. Copies and
/// assignment copy every object.
template <class List>
class clist;

template <>
class clist<nil> {
public:
  template <class T>
  T& get() {
    static_assert(notInList<T>, "the type is not in the list");
  }
  template <class T>
  const T& get() const {
    static_assert(notInList<T>, "the type is not in the list");
  }
  /// Calls f with each object, in list order.
  template <class F>
  void forEach(F&&) {}
  template <class F>
  void forEach(F&&) const {}
};

template <class Head, class Tail>
class clist<tlist<Head, Tail>> {
public:
  template <class T>
  T& get() {
    if constexpr (std::is_same_v<T, Head>)
      return head_;
    else
      return tail_.template get<T>();
  }
  template <class T>
  const T& get() const {
    if constexpr (std::is_same_v<T, Head>)
      return head_;
    else
      return tail_.template get<T>();
  }
  template <class F>
  void forEach(F&& f) {
    f(head_);
    tail_.forEach(f);
  }
  template <class F>
  void forEach(F&& f) const {
    f(head_);
    tail_.forEach(f);
  }

private:
  Head head_{};
  clist<Tail> tail_{};
};

}  // namespace Vorlan

#endif
