#include <vorlan/mesh/structure/BaseElements.h>

#include <vorlan/mesh/structure/internal/EdgeEnds.h>

namespace Vorlan::MESH {

BaseSFVertex::~BaseSFVertex() = default;

BaseSFEdge::~BaseSFEdge() = default;

BaseSFFace::~BaseSFFace() = default;

void EdgeEndsRelease::operator()(EdgeEnds* ends) const { delete ends; }

}  // namespace Vorlan::MESH
