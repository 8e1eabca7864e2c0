#ifndef VORLAN_X3D_NODES_COMPONENTVISITORS_H
#define VORLAN_X3D_NODES_COMPONENTVISITORS_H

#include <vorlan/core/X3DComponentVisitor.h>

namespace Vorlan::X3D {

// The bases of component visitors for the X3D scene graph, one per X3D component.
// Each only declares its component of scene graph "X3D": a processor's visitor
// for the node types of a component derives from the base of that component,
// so the functions it defines are checked against it and a Visitor holding a
// visitor of the same component replaces that one with it. They define no
// functions of their own.

class CoreVisitor : public X3DComponentVisitor {
public:
  CoreVisitor();
};

class Geometry3DVisitor : public X3DComponentVisitor {
public:
  Geometry3DVisitor();
};

class GroupingVisitor : public X3DComponentVisitor {
public:
  GroupingVisitor();
};

class InterpolationVisitor : public X3DComponentVisitor {
public:
  InterpolationVisitor();
};

class LightingVisitor : public X3DComponentVisitor {
public:
  LightingVisitor();
};

class NavigationVisitor : public X3DComponentVisitor {
public:
  NavigationVisitor();
};

class NetworkingVisitor : public X3DComponentVisitor {
public:
  NetworkingVisitor();
};

class NURBSVisitor : public X3DComponentVisitor {
public:
  NURBSVisitor();
};

class RenderingVisitor : public X3DComponentVisitor {
public:
  RenderingVisitor();
};

class ShapeVisitor : public X3DComponentVisitor {
public:
  ShapeVisitor();
};

class TexturingVisitor : public X3DComponentVisitor {
public:
  TexturingVisitor();
};

}  // namespace Vorlan::X3D

#endif
