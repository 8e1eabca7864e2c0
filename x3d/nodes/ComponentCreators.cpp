/*
 * Fills the tables of the standard component creators: each constructor names its component of the
 * scene graph "X3D" and then enters a creation function for each of its node classes.
 * X3DComponentCreator::define compares every entry with the declared names, so the naming has to
 * come first. Creator's constructor sets one of each and enters their names in its own table, from
 * which createFromName makes nodes. A class that no held creator defines is reported there as not
 * implemented.
 */
#include <vorlan/x3d/nodes/ComponentCreators.h>

#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Interpolation/Interpolators.h>
#include <vorlan/x3d/nodes/Lighting/DirectionalLight.h>
#include <vorlan/x3d/nodes/Lighting/PointLight.h>
#include <vorlan/x3d/nodes/Lighting/SpotLight.h>
#include <vorlan/x3d/nodes/NURBS/Contour2D.h>
#include <vorlan/x3d/nodes/NURBS/ContourPolyline2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsCurve.h>
#include <vorlan/x3d/nodes/NURBS/NurbsCurve2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsGroup.h>
#include <vorlan/x3d/nodes/NURBS/NurbsPositionInterpolator.h>
#include <vorlan/x3d/nodes/NURBS/NurbsSurface.h>
#include <vorlan/x3d/nodes/NURBS/NurbsTextureSurface.h>
#include <vorlan/x3d/nodes/NURBS/TrimmedSurface.h>
#include <vorlan/x3d/nodes/Navigation/Collision.h>
#include <vorlan/x3d/nodes/Networking/Inline.h>
#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/IndexedLineSet.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Rendering/PointSet.h>
#include <vorlan/x3d/nodes/Rendering/TriangleSet.h>
#include <vorlan/x3d/nodes/Shape/Appearance.h>
#include <vorlan/x3d/nodes/Shape/FillProperties.h>
#include <vorlan/x3d/nodes/Shape/LineProperties.h>
#include <vorlan/x3d/nodes/Shape/Material.h>
#include <vorlan/x3d/nodes/Shape/Shape.h>
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>
#include <vorlan/x3d/nodes/Texturing/TextureTransform.h>

namespace Vorlan::X3D {

// The base class X3DNode also names the component Core but gets no entry here; only Scene can be
// created by name.
CoreCreator::CoreCreator() {
  defineComponentName("Core", "X3D");
  define(makeTypedEntry<Scene>());
}

Geometry3DCreator::Geometry3DCreator() {
  defineComponentName("Geometry3D", "X3D");
  // For example, Creator::createFromName("Box") finds the function entered here, calls its create
  // and returns the new node.
  define(makeTypedEntry<Box>());
  define(makeTypedEntry<Cone>());
  define(makeTypedEntry<Cylinder>());
  define(makeTypedEntry<IndexedFaceSet>());
  define(makeTypedEntry<Sphere>());
}

GroupingCreator::GroupingCreator() {
  defineComponentName("Grouping", "X3D");
  // Each class has its own key in the table, so the order of these lines does not matter. Entering
  // a second function under the same name would replace and delete the first.
  define(makeTypedEntry<Group>());
  define(makeTypedEntry<StaticGroup>());
  define(makeTypedEntry<Transform>());
  define(makeTypedEntry<Switch>());
}

RenderingCreator::RenderingCreator() {
  defineComponentName("Rendering", "X3D");
  define(makeTypedEntry<Color>());
  // This class, like TriangleFanSet and TriangleStripSet below, has no include under its own name;
  // it arrives through another included header.
  define(makeTypedEntry<ColorRGBA>());
  define(makeTypedEntry<Coordinate>());
  define(makeTypedEntry<IndexedLineSet>());
  define(makeTypedEntry<Normal>());
  define(makeTypedEntry<PointSet>());
  define(makeTypedEntry<TriangleFanSet>());
  define(makeTypedEntry<TriangleSet>());
  define(makeTypedEntry<TriangleStripSet>());
}

// Texture nodes are entered by TexturingCreator instead, so replacing the Shape component in a
// Creator leaves them available.
ShapeCreator::ShapeCreator() {
  defineComponentName("Shape", "X3D");
  define(makeTypedEntry<Appearance>());
  define(makeTypedEntry<FillProperties>());
  define(makeTypedEntry<LineProperties>());
  define(makeTypedEntry<Material>());
  define(makeTypedEntry<Shape>());
}

// Replacing this creator in a Creator drops these three names, except those that the new one or
// another held creator defines.
TexturingCreator::TexturingCreator() {
  defineComponentName("Texturing", "X3D");
  define(makeTypedEntry<ImageTexture>());
  define(makeTypedEntry<TextureCoordinate>());
  define(makeTypedEntry<TextureTransform>());
}

// NurbsPositionInterpolator is not among these; NURBSCreator enters it, so it stays when the
// Interpolation component is replaced.
InterpolationCreator::InterpolationCreator() {
  defineComponentName("Interpolation", "X3D");
  define(makeTypedEntry<ColorInterpolator>());
  define(makeTypedEntry<CoordinateInterpolator>());
  define(makeTypedEntry<CoordinateInterpolator2D>());
  define(makeTypedEntry<NormalInterpolator>());
  define(makeTypedEntry<OrientationInterpolator>());
  define(makeTypedEntry<PositionInterpolator>());
  define(makeTypedEntry<PositionInterpolator2D>());
  define(makeTypedEntry<ScalarInterpolator>());
}

LightingCreator::LightingCreator() {
  defineComponentName("Lighting", "X3D");
  define(makeTypedEntry<DirectionalLight>());
  define(makeTypedEntry<PointLight>());
  define(makeTypedEntry<SpotLight>());
}

// Creator's constructor sets this one after the Interpolation and Texturing creators, so it would
// win for a name defined in both.
NURBSCreator::NURBSCreator() {
  defineComponentName("NURBS", "X3D");
  define(makeTypedEntry<Contour2D>());
  define(makeTypedEntry<ContourPolyline2D>());
  define(makeTypedEntry<NurbsCurve>());
  define(makeTypedEntry<NurbsCurve2D>());
  define(makeTypedEntry<NurbsGroup>());
  define(makeTypedEntry<NurbsPositionInterpolator>());
  define(makeTypedEntry<NurbsSurface>());
  define(makeTypedEntry<NurbsTextureSurface>());
  define(makeTypedEntry<TrimmedSurface>());
}

NetworkingCreator::NetworkingCreator() {
  defineComponentName("Networking", "X3D");
  define(makeTypedEntry<Inline>());
}

// Set last by Creator's constructor, so its names take precedence over those of the other ten
// until a further creator is set.
NavigationCreator::NavigationCreator() {
  defineComponentName("Navigation", "X3D");
  define(makeTypedEntry<Collision>());
}

}  // namespace Vorlan::X3D
