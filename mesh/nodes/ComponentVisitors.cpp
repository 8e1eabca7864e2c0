/*
 * Names the component in the base constructor, so derived visitors inherit it.
 */
#include <vorlan/mesh/nodes/ComponentVisitors.h>

namespace Vorlan::MESH {

CoreVisitor::CoreVisitor() { defineComponentName("Core", "MESH"); }

}  // namespace Vorlan::MESH
