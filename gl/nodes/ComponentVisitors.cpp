/*
 * Gives each visitor base its component name in scene graph "GL"; a visitor derived from one of
 * them gets the name through the base constructor.
 */
#include <vorlan/gl/nodes/ComponentVisitors.h>

namespace Vorlan::GL {

CoreVisitor::CoreVisitor() { defineComponentName("Core", "GL"); }
GroupingVisitor::GroupingVisitor() { defineComponentName("Grouping", "GL"); }
ShapeVisitor::ShapeVisitor() { defineComponentName("Shape", "GL"); }
TexturingVisitor::TexturingVisitor() { defineComponentName("Texturing", "GL"); }
Geometry3DVisitor::Geometry3DVisitor() { defineComponentName("Geometry3D", "GL"); }
RenderingVisitor::RenderingVisitor() { defineComponentName("Rendering", "GL"); }

}  // namespace Vorlan::GL
