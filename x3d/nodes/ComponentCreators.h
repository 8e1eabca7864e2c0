#ifndef VORLAN_X3D_NODES_COMPONENTCREATORS_H
#define VORLAN_X3D_NODES_COMPONENTCREATORS_H

#include <vorlan/x3d/nodes/Creator.h>

namespace Vorlan::X3D {

// The standard component creators, one per X3D component: each declares its
// component of scene graph "X3D" and defines the concrete node classes of it.
// A Creator holds all eleven after construction.

class CoreCreator : public X3DComponentCreator {
public:
  CoreCreator();
};

class Geometry3DCreator : public X3DComponentCreator {
public:
  Geometry3DCreator();
};

class GroupingCreator : public X3DComponentCreator {
public:
  GroupingCreator();
};

class RenderingCreator : public X3DComponentCreator {
public:
  RenderingCreator();
};

class ShapeCreator : public X3DComponentCreator {
public:
  ShapeCreator();
};

class TexturingCreator : public X3DComponentCreator {
public:
  TexturingCreator();
};

class InterpolationCreator : public X3DComponentCreator {
public:
  InterpolationCreator();
};

class LightingCreator : public X3DComponentCreator {
public:
  LightingCreator();
};

class NURBSCreator : public X3DComponentCreator {
public:
  NURBSCreator();
};

class NetworkingCreator : public X3DComponentCreator {
public:
  NetworkingCreator();
};

class NavigationCreator : public X3DComponentCreator {
public:
  NavigationCreator();
};

}  // namespace Vorlan::X3D

#endif
