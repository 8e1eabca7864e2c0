#ifndef VORLAN_GL_NODES_COMPONENTVISITORS_H
#define VORLAN_GL_NODES_COMPONENTVISITORS_H

#include <vorlan/core/X3DComponentVisitor.h>

namespace Vorlan::GL {

// The bases of component visitors for the GL scene graph, one per component of
// scene graph "GL". Processors over GL graphs (the renderer, the updater) derive
// their visitors from them and define the functions; they define none.

class CoreVisitor : public X3DComponentVisitor {
public:
  CoreVisitor();
};

class GroupingVisitor : public X3DComponentVisitor {
public:
  GroupingVisitor();
};

class ShapeVisitor : public X3DComponentVisitor {
public:
  ShapeVisitor();
};

class TexturingVisitor : public X3DComponentVisitor {
public:
  TexturingVisitor();
};

class Geometry3DVisitor : public X3DComponentVisitor {
public:
  Geometry3DVisitor();
};

class RenderingVisitor : public X3DComponentVisitor {
public:
  RenderingVisitor();
};

}  // namespace Vorlan::GL

#endif
