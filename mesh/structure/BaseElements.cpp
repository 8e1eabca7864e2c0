/*
 * Defines the pure virtual destructors, which every derived element's destructor still calls.
 */
#include <vorlan/mesh/structure/BaseElements.h>

namespace Vorlan::MESH {

BaseSFVertex::~BaseSFVertex() = default;

BaseSFEdge::~BaseSFEdge() = default;

BaseSFFace::~BaseSFFace() = default;

}  // namespace Vorlan::MESH
