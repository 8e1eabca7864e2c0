/*
 * Supplies construction, copying and cloning for a node without data of its own; clone allocates
 * the copy with new.
 */
#include <vorlan/gl/nodes/Shape/FillProperties.h>

namespace Vorlan::GL {

FillProperties::FillProperties() { defineTypeName(this, "FillProperties", "Shape", ""); }

FillProperties::FillProperties(const FillProperties& other) = default;

FillProperties::~FillProperties() = default;

X3DAbstractNode* FillProperties::clone() const { return new FillProperties(*this); }

}  // namespace Vorlan::GL
