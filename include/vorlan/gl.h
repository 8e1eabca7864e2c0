#ifndef VORLAN_GL_H
#define VORLAN_GL_H

// The OpenGL scene graph: GL nodes, vertex records, draw arrays, the builder from
// X3D, the renderer, the updater, the one-call scene and images.
#include <vorlan/gl/Image.h>
#include <vorlan/gl/JPGImageType.h>
#include <vorlan/gl/VertexRecords.h>
#include <vorlan/gl/DrawArrays.h>
#include <vorlan/gl/BBox.h>

#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/ComponentVisitors.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>
#include <vorlan/gl/nodes/Core/Scene.h>
#include <vorlan/gl/nodes/Grouping/X3DChildNode.h>
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>
#include <vorlan/gl/nodes/Grouping/Group.h>
#include <vorlan/gl/nodes/Grouping/StaticGroup.h>
#include <vorlan/gl/nodes/Grouping/Switch.h>
#include <vorlan/gl/nodes/Grouping/Transform.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/gl/nodes/Rendering/X3DComposedGeometryNode.h>
#include <vorlan/gl/nodes/Geometry3D/Box.h>
#include <vorlan/gl/nodes/Geometry3D/Cone.h>
#include <vorlan/gl/nodes/Geometry3D/Cylinder.h>
#include <vorlan/gl/nodes/Geometry3D/Sphere.h>
#include <vorlan/gl/nodes/Shape/X3DShapeNode.h>
#include <vorlan/gl/nodes/Shape/Shape.h>
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>
#include <vorlan/gl/nodes/Shape/Appearance.h>
#include <vorlan/gl/nodes/Shape/Material.h>
#include <vorlan/gl/nodes/Shape/FillProperties.h>
#include <vorlan/gl/nodes/Shape/LineProperties.h>
#include <vorlan/gl/nodes/Texturing/X3DTextureNode.h>
#include <vorlan/gl/nodes/Texturing/ImageTexture.h>
#include <vorlan/gl/nodes/Texturing/X3DTextureTransformNode.h>
#include <vorlan/gl/nodes/Texturing/TextureTransform.h>
#include <vorlan/gl/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/gl/nodes/Rendering/TriangleSet.h>
#include <vorlan/gl/nodes/Rendering/IndexedLineSet.h>
#include <vorlan/gl/nodes/Rendering/PointSet.h>

#include <vorlan/gl/GLBuilder.h>
#include <vorlan/gl/Renderer.h>
#include <vorlan/gl/Updater.h>
#include <vorlan/gl/SimpleX3DGLScene.h>

#endif
