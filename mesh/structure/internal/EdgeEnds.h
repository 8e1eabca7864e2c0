#ifndef VORLAN_MESH_STRUCTURE_INTERNAL_EDGEENDS_H
#define VORLAN_MESH_STRUCTURE_INTERNAL_EDGEENDS_H

#include <vorlan/core/internal/NodeMap.h>
#include <vorlan/mesh/structure/BaseElements.h>
#include <vorlan/mesh/structure/Elements.h>

namespace Vorlan::MESH {

/// A vertex's index of its edge views: each end vertex to the first view in
/// the vertex's edge list that runs there.
class EdgeEnds : public internal::NodeMap<BaseSFEdge*> {};

}  // namespace Vorlan::MESH

#endif
