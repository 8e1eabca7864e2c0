/*
 * Tabulates the node classes so that a test can create, assign and look up nodes without naming
 * their C++ types. The two row makers instantiate the class templates for one class and store them
 * as plain function pointers beside the names written in the row. The leaf flag is the one value
 * worked out from the class itself, by inspecting the type of its addChild and, where needed, a
 * temporary node. The table is built at the first call of nodeClasses(), and findNodeClass() hands
 * out pointers into that same table.
 */
#ifndef VORLAN_TESTS_X3D_NODES_NODECLASSES_H
#define VORLAN_TESTS_X3D_NODES_NODECLASSES_H

// The X3D node classes known to the table-driven tests, one line each. A new
// node class gets its line in nodeClasses() and its rows in the case table of
// NodeCasesTest.cpp.

#include <string>
#include <type_traits>
#include <vector>

#include <vorlan/x3d.h>

namespace vorlan_test {

// Both row makers fill this aggregate by position. A field added or moved here must be added or
// moved in both of their brace lists: two strings that trade places still compile and would only
// show up as wrong expectations.
struct NodeClass {
  std::string name;        // class name, also the element name of its cases
  // Equals name except where a class registers no type of its own: the row of X3DSensorNode holds
  // "X3DChildNode" here.
  std::string typeName;    // registered type name
  std::string component;   // registered component
  // Belongs to typeName, not to the C++ class. The X3DSensorNode row therefore says "X3DNode", the
  // same parent as in the row of X3DChildNode, whose type name it shares.
  std::string parentType;  // type name of the parent type in the registry
  // Set by the choice of row maker and not probed from the class, so a test can hold it against
  // what clone really returns.
  bool clones;             // concrete: clone gives a copy; abstract: null
  bool leaf;               // keeps the node base's child operations (no slots)
  // Gives a new heap object that the caller owns. It is filled in for the abstract rows too.
  Vorlan::X3D::X3DNode* (*create)();
  // to = from, through the class's own assignment.
  void (*assign)(Vorlan::X3D::X3DNode& to, const Vorlan::X3D::X3DNode& from);
};

// T must be default constructible and have no pure virtual function left. That holds for the rows
// called abstract as well: the word refers to their clone giving null, not to C++ abstract
// classes.
template <class T>
Vorlan::X3D::X3DNode* createNode() {
  return new T;
}

template <class T>
void assignNode(Vorlan::X3D::X3DNode& to, const Vorlan::X3D::X3DNode& from) {
  // The casts pick T's own operator=; without them the assignment of X3DNode would be chosen. A
  // reference cast throws std::bad_cast when either node is not a T. An object of a class derived
  // from T passes, and then the assignment used is still the one of T.
  dynamic_cast<T&>(to) = dynamic_cast<const T&>(from);
}

/// True when no class down to T overrides addChild (&T::addChild then still
/// has the node base's type) nor answers the child operations by child rules.
template <class T>
bool keepsBaseChildOperations() {
  using BaseAddChild = bool (Vorlan::X3DAbstractNode::*)(Vorlan::X3DAbstractNode* const&);
  // The type of &T::addChild names the class that declares the function, not T. If T inherits an
  // override from a class C, the type is bool (C::*)(...) and the comparison fails, so an override
  // anywhere between the node base and T is noticed. An overloaded addChild would make the
  // expression ambiguous and stop the build.
  if (!std::is_same<decltype(&T::addChild), BaseAddChild>::value) return false;
  // The type test is not enough: a class such as Holder in SlotTestNodes.h leaves addChild alone
  // and still has slots, through childRules. That is a virtual call, so it takes an object to ask.
  const T node;
  // Access is checked against the static type, so going through the base reference reaches
  // overrides that are private in their own class, as Holder's is.
  return static_cast<const Vorlan::X3DAbstractNode&>(node).childRules() == nullptr;
}

// For classes whose registered type name is the class name; a class where the two differ cannot be
// described here.
template <class T>
NodeClass concreteClass(const char* name, const char* component, const char* parentType) {
  // The name goes in twice, as name and as typeName.
  return {name,          name, component, parentType, true, keepsBaseChildOperations<T>(),
          &createNode<T>, &assignNode<T>};
}

// The last argument is needed only when the registered type name differs from the class name.
template <class T>
NodeClass abstractClass(const char* name, const char* component, const char* parentType,
                        const char* typeName = nullptr) {
  // Null falls back to name: the Scene-like default. With "X3DSensorNode" and typeName
  // "X3DChildNode" the row keeps both; without the fourth argument both fields would read
  // "X3DSensorNode".
  return {name,          typeName ? typeName : name, component, parentType, false,
          keepsBaseChildOperations<T>(), &createNode<T>, &assignNode<T>};
}

// The using directive stays inside the function so that the node names, some of them as common as
// Group or Box, do not spill into the files that include this header.
inline const std::vector<NodeClass>& nodeClasses() {
  using namespace Vorlan::X3D;
  // A local static of an inline function: one table for the whole program, built at the first
  // call, which avoids depending on the order in which other files' statics are initialised.
  // Building it constructs temporary nodes for the leaf flag. It is const and does not grow
  // afterwards, so pointers to its rows stay valid.
  static const std::vector<NodeClass> classes = {
      // Core and the common bases
      abstractClass<X3DNode>("X3DNode", "Core", "X3DAbstractNode"),
      abstractClass<X3DChildNode>("X3DChildNode", "Grouping", "X3DNode"),
      abstractClass<X3DGroupingNode>("X3DGroupingNode", "Grouping", "X3DChildNode"),
      // registers no type of its own
      abstractClass<X3DSensorNode>("X3DSensorNode", "Grouping", "X3DNode", "X3DChildNode"),
      concreteClass<Scene>("Scene", "Core", "X3DGroupingNode"),
      // Grouping
      concreteClass<Group>("Group", "Grouping", "X3DGroupingNode"),
      concreteClass<StaticGroup>("StaticGroup", "Grouping", "X3DChildNode"),
      concreteClass<Switch>("Switch", "Grouping", "X3DGroupingNode"),
      concreteClass<Transform>("Transform", "Grouping", "X3DGroupingNode"),
      // Networking and navigation
      concreteClass<Inline>("Inline", "Networking", "X3DChildNode"),
      concreteClass<Collision>("Collision", "Navigation", "X3DGroupingNode"),
      // Shape and appearance
      abstractClass<X3DShapeNode>("X3DShapeNode", "Shape", "X3DChildNode"),
      concreteClass<Shape>("Shape", "Shape", "X3DShapeNode"),
      abstractClass<X3DAppearanceNode>("X3DAppearanceNode", "Shape", "X3DNode"),
      concreteClass<Appearance>("Appearance", "Shape", "X3DAppearanceNode"),
      abstractClass<X3DAppearanceChildNode>("X3DAppearanceChildNode", "Shape", "X3DNode"),
      abstractClass<X3DMaterialNode>("X3DMaterialNode", "Shape", "X3DAppearanceChildNode"),
      concreteClass<Material>("Material", "Shape", "X3DMaterialNode"),
      concreteClass<FillProperties>("FillProperties", "Shape", "X3DAppearanceChildNode"),
      concreteClass<LineProperties>("LineProperties", "Shape", "X3DAppearanceChildNode"),
      // Texturing
      abstractClass<X3DTextureNode>("X3DTextureNode", "Texturing", "X3DAppearanceChildNode"),
      abstractClass<X3DTexture2DNode>("X3DTexture2DNode", "Texturing", "X3DTextureNode"),
      concreteClass<ImageTexture>("ImageTexture", "Texturing", "X3DTexture2DNode"),
      abstractClass<X3DTextureTransformNode>("X3DTextureTransformNode", "Texturing", "X3DAppearanceChildNode"),
      abstractClass<X3DTextureTransform2DNode>("X3DTextureTransform2DNode", "Texturing",
                                               "X3DTextureTransformNode"),
      concreteClass<TextureTransform>("TextureTransform", "Texturing", "X3DTextureTransform2DNode"),
      // Lighting
      abstractClass<X3DLightNode>("X3DLightNode", "Lighting", "X3DChildNode"),
      concreteClass<DirectionalLight>("DirectionalLight", "Lighting", "X3DLightNode"),
      concreteClass<PointLight>("PointLight", "Lighting", "X3DLightNode"),
      concreteClass<SpotLight>("SpotLight", "Lighting", "X3DLightNode"),
      // Geometric properties
      abstractClass<X3DGeometricPropertyNode>("X3DGeometricPropertyNode", "Rendering", "X3DNode"),
      abstractClass<X3DColorNode>("X3DColorNode", "Rendering", "X3DGeometricPropertyNode"),
      concreteClass<Color>("Color", "Rendering", "X3DColorNode"),
      concreteClass<ColorRGBA>("ColorRGBA", "Rendering", "X3DColorNode"),
      abstractClass<X3DCoordinateNode>("X3DCoordinateNode", "Rendering", "X3DGeometricPropertyNode"),
      concreteClass<Coordinate>("Coordinate", "Rendering", "X3DCoordinateNode"),
      abstractClass<X3DNormalNode>("X3DNormalNode", "Rendering", "X3DGeometricPropertyNode"),
      concreteClass<Normal>("Normal", "Rendering", "X3DNormalNode"),
      abstractClass<X3DTextureCoordinateNode>("X3DTextureCoordinateNode", "Texturing",
                                              "X3DGeometricPropertyNode"),
      concreteClass<TextureCoordinate>("TextureCoordinate", "Texturing", "X3DTextureCoordinateNode"),
      // Geometry
      abstractClass<X3DGeometryNode>("X3DGeometryNode", "Rendering", "X3DNode"),
      abstractClass<X3DGeometry3DNode>("X3DGeometry3DNode", "Rendering", "X3DGeometryNode"),
      abstractClass<X3DComposedGeometryNode>("X3DComposedGeometryNode", "Rendering", "X3DGeometry3DNode"),
      concreteClass<IndexedFaceSet>("IndexedFaceSet", "Geometry3D", "X3DComposedGeometryNode"),
      concreteClass<TriangleSet>("TriangleSet", "Rendering", "X3DComposedGeometryNode"),
      concreteClass<TriangleFanSet>("TriangleFanSet", "Rendering", "X3DComposedGeometryNode"),
      concreteClass<TriangleStripSet>("TriangleStripSet", "Rendering", "X3DComposedGeometryNode"),
      concreteClass<IndexedLineSet>("IndexedLineSet", "Rendering", "X3DGeometryNode"),
      concreteClass<PointSet>("PointSet", "Rendering", "X3DGeometryNode"),
      concreteClass<Box>("Box", "Geometry3D", "X3DGeometry3DNode"),
      concreteClass<Cone>("Cone", "Geometry3D", "X3DGeometry3DNode"),
      concreteClass<Cylinder>("Cylinder", "Geometry3D", "X3DGeometry3DNode"),
      concreteClass<Sphere>("Sphere", "Geometry3D", "X3DGeometry3DNode"),
      // Interpolation
      abstractClass<X3DInterpolatorNode>("X3DInterpolatorNode", "Interpolation", "X3DChildNode"),
      concreteClass<ColorInterpolator>("ColorInterpolator", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<CoordinateInterpolator>("CoordinateInterpolator", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<CoordinateInterpolator2D>("CoordinateInterpolator2D", "Interpolation",
                                              "X3DInterpolatorNode"),
      concreteClass<NormalInterpolator>("NormalInterpolator", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<OrientationInterpolator>("OrientationInterpolator", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<PositionInterpolator>("PositionInterpolator", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<PositionInterpolator2D>("PositionInterpolator2D", "Interpolation", "X3DInterpolatorNode"),
      concreteClass<ScalarInterpolator>("ScalarInterpolator", "Interpolation", "X3DInterpolatorNode"),
      // NURBS
      abstractClass<X3DParametricGeometryNode>("X3DParametricGeometryNode", "NURBS", "X3DGeometryNode"),
      concreteClass<Contour2D>("Contour2D", "NURBS", "X3DGroupingNode"),
      concreteClass<ContourPolyline2D>("ContourPolyline2D", "NURBS", "X3DParametricGeometryNode"),
      concreteClass<NurbsCurve>("NurbsCurve", "NURBS", "X3DParametricGeometryNode"),
      concreteClass<NurbsCurve2D>("NurbsCurve2D", "NURBS", "X3DParametricGeometryNode"),
      concreteClass<NurbsGroup>("NurbsGroup", "NURBS", "X3DGroupingNode"),
      concreteClass<NurbsPositionInterpolator>("NurbsPositionInterpolator", "NURBS", "X3DInterpolatorNode"),
      concreteClass<NurbsSurface>("NurbsSurface", "NURBS", "X3DParametricGeometryNode"),
      concreteClass<NurbsTextureSurface>("NurbsTextureSurface", "NURBS", "X3DTextureCoordinateNode"),
      concreteClass<TrimmedSurface>("TrimmedSurface", "NURBS", "X3DParametricGeometryNode"),
  };
  return classes;
}

/// The line of that class; null when there is none.
inline const NodeClass* findNodeClass(const std::string& name) {
  // The loop variable must be a reference: its address is returned, and the address of a copy
  // would dangle. Only the class name is compared, so "X3DChildNode" finds its own row and not the
  // one of X3DSensorNode, which has that type name.
  for (const NodeClass& c : nodeClasses())
    if (c.name == name) return &c;
  // Callers must test for null before using the row, for instance after a misspelt name.
  return nullptr;
}

}  // namespace vorlan_test

#endif
