#ifndef VORLAN_X3D_NODES_INTERNAL_INDEXLIST_H
#define VORLAN_X3D_NODES_INTERNAL_INDEXLIST_H

// The closing -1 of the index lists of indexed geometry (faces, polylines).

#include <vorlan/core/MFTypes.h>

namespace Vorlan::X3D::indexList {

/// When a stored index list gets a closing -1 (never when it ends in -1).
enum class Closing {
  never,
  always,       // also an empty list, which becomes the one item -1
  unlessEmpty,  // an empty list stays empty
};

/// Stores `from` in `to`, closed by the rule; one allocation. `from` may be `to`.
inline void store(MFInt32& to, const MFInt32& from, Closing closing) {
  const bool append = closing == Closing::always ? from.empty() || from.back() != -1
                      : closing == Closing::unlessEmpty ? !from.empty() && from.back() != -1
                                                        : false;
  if (&to != &from) {
    if (!append) {
      to = from;
      return;
    }
    to.clear();
    to.reserve(from.size() + 1);
    to.insert(to.end(), from.begin(), from.end());
  }
  if (append) to.push_back(-1);
}

}  // namespace Vorlan::X3D::indexList

#endif
