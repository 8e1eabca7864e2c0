/*
 * Declares in each constructor which component of the scene graph "X3D" a visitor base stands for.
 * C++ runs a base constructor before the body of the derived one, so the component name is already
 * in place when a derived visitor's constructor defines its functions.
 */
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

CoreVisitor::CoreVisitor() { defineComponentName("Core", "X3D"); }
Geometry3DVisitor::Geometry3DVisitor() { defineComponentName("Geometry3D", "X3D"); }
GroupingVisitor::GroupingVisitor() { defineComponentName("Grouping", "X3D"); }
InterpolationVisitor::InterpolationVisitor() { defineComponentName("Interpolation", "X3D"); }
LightingVisitor::LightingVisitor() { defineComponentName("Lighting", "X3D"); }
NavigationVisitor::NavigationVisitor() { defineComponentName("Navigation", "X3D"); }
NetworkingVisitor::NetworkingVisitor() { defineComponentName("Networking", "X3D"); }
NURBSVisitor::NURBSVisitor() { defineComponentName("NURBS", "X3D"); }
RenderingVisitor::RenderingVisitor() { defineComponentName("Rendering", "X3D"); }
ShapeVisitor::ShapeVisitor() { defineComponentName("Shape", "X3D"); }
TexturingVisitor::TexturingVisitor() { defineComponentName("Texturing", "X3D"); }

}  // namespace Vorlan::X3D
