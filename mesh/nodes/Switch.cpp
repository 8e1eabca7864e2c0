/*
 * Constructs and clones a group carrying a choice index; the index constructor delegates first, so
 * it defines the type name too.
 */
#include <vorlan/mesh/nodes/Switch.h>

namespace Vorlan::MESH {

Switch::Switch() { defineTypeName(this, "Switch", "", ""); }

Switch::Switch(const int& whichChoice) : Switch() { whichChoice_ = whichChoice; }

Switch::Switch(const Switch& other) = default;

Switch::~Switch() = default;

X3DAbstractNode* Switch::clone() const { return new Switch(*this); }

}  // namespace Vorlan::MESH
