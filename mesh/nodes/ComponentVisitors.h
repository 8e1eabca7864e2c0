#ifndef VORLAN_MESH_NODES_COMPONENTVISITORS_H
#define VORLAN_MESH_NODES_COMPONENTVISITORS_H

#include <vorlan/core/X3DComponentVisitor.h>

namespace Vorlan::MESH {

/// The base of component visitors for the component "Core" of scene graph
/// "MESH", which holds every mesh node type. Processors over mesh graphs (the
/// connected-component computer) derive their visitors from it and define the
/// functions; it defines none.
class CoreVisitor : public X3DComponentVisitor {
public:
  CoreVisitor();
};

}  // namespace Vorlan::MESH

#endif
