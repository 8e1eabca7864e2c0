#include <vorlan/x3d/nodes/ComponentCreators.h>

#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::X3D {

CoreCreator::CoreCreator() {
  defineComponentName("Core", "X3D");
  define(makeTypedEntry<Scene>());
}

Geometry3DCreator::Geometry3DCreator() { defineComponentName("Geometry3D", "X3D"); }

GroupingCreator::GroupingCreator() {
  defineComponentName("Grouping", "X3D");
  define(makeTypedEntry<Group>());
  define(makeTypedEntry<StaticGroup>());
  define(makeTypedEntry<Transform>());
  define(makeTypedEntry<Switch>());
}

RenderingCreator::RenderingCreator() {
  defineComponentName("Rendering", "X3D");
  define(makeTypedEntry<Color>());
  define(makeTypedEntry<ColorRGBA>());
  define(makeTypedEntry<Coordinate>());
  define(makeTypedEntry<Normal>());
}

ShapeCreator::ShapeCreator() { defineComponentName("Shape", "X3D"); }

TexturingCreator::TexturingCreator() {
  defineComponentName("Texturing", "X3D");
  define(makeTypedEntry<TextureCoordinate>());
}

InterpolationCreator::InterpolationCreator() { defineComponentName("Interpolation", "X3D"); }

LightingCreator::LightingCreator() { defineComponentName("Lighting", "X3D"); }

NURBSCreator::NURBSCreator() { defineComponentName("NURBS", "X3D"); }

NetworkingCreator::NetworkingCreator() { defineComponentName("Networking", "X3D"); }

NavigationCreator::NavigationCreator() { defineComponentName("Navigation", "X3D"); }

}  // namespace Vorlan::X3D
