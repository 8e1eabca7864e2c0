/*
 * Supplies construction, copying and cloning for a node that adds no state to its base; clone
 * allocates a new node.
 */
#include <vorlan/gl/nodes/Shape/LineProperties.h>

namespace Vorlan::GL {

LineProperties::LineProperties() { defineTypeName(this, "LineProperties", "Shape", ""); }

LineProperties::LineProperties(const LineProperties& other) = default;

LineProperties::~LineProperties() = default;

X3DAbstractNode* LineProperties::clone() const { return new LineProperties(*this); }

}  // namespace Vorlan::GL
