#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_SCENESAVERWALKER_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_SCENESAVERWALKER_H

#include <vorlan/core/Walker.h>

namespace Vorlan::X3D {

/// The Write pass's walk: depth first as DFSWalker, but a node written as USE
/// is left without asking for its children, so that each USE costs one line
/// however many children the shared node has.
class SceneSaverWalker : public Walker {
public:
  void walk(X3DAbstractNode* node) const override;
};

}  // namespace Vorlan::X3D

#endif
