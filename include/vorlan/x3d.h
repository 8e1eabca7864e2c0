#ifndef VORLAN_X3D_H
#define VORLAN_X3D_H

// The X3D scene graph: the node classes, by X3D component.
#include <vorlan/x3d/nodes/AttributeText.h>
#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>
#include <vorlan/x3d/nodes/Creator.h>
#include <vorlan/x3d/nodes/ComponentCreators.h>

#include <vorlan/x3d/nodes/Core/X3DNode.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Core/X3DSensorNode.h>
#include <vorlan/x3d/nodes/Core/Scene.h>

#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>

#include <vorlan/x3d/nodes/Networking/Inline.h>
#include <vorlan/x3d/nodes/Navigation/Collision.h>

#include <vorlan/x3d/nodes/Shape/X3DShapeNode.h>
#include <vorlan/x3d/nodes/Shape/Shape.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>
#include <vorlan/x3d/nodes/Shape/Appearance.h>
#include <vorlan/x3d/nodes/Shape/Material.h>
#include <vorlan/x3d/nodes/Shape/FillProperties.h>
#include <vorlan/x3d/nodes/Shape/LineProperties.h>

#include <vorlan/x3d/nodes/Lighting/X3DLightNode.h>
#include <vorlan/x3d/nodes/Lighting/DirectionalLight.h>
#include <vorlan/x3d/nodes/Lighting/PointLight.h>
#include <vorlan/x3d/nodes/Lighting/SpotLight.h>

#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Rendering/X3DComposedGeometryNode.h>
#include <vorlan/x3d/nodes/Rendering/TriangleSet.h>
#include <vorlan/x3d/nodes/Rendering/IndexedLineSet.h>
#include <vorlan/x3d/nodes/Rendering/PointSet.h>

#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>

#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureNode.h>
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureTransformNode.h>
#include <vorlan/x3d/nodes/Texturing/TextureTransform.h>

#include <vorlan/x3d/nodes/Interpolation/X3DInterpolatorNode.h>
#include <vorlan/x3d/nodes/Interpolation/Interpolators.h>

#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>
#include <vorlan/x3d/nodes/NURBS/Contour2D.h>
#include <vorlan/x3d/nodes/NURBS/ContourPolyline2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsCurve.h>
#include <vorlan/x3d/nodes/NURBS/NurbsCurve2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsGroup.h>
#include <vorlan/x3d/nodes/NURBS/NurbsPositionInterpolator.h>
#include <vorlan/x3d/nodes/NURBS/NurbsSurface.h>
#include <vorlan/x3d/nodes/NURBS/NurbsTextureSurface.h>
#include <vorlan/x3d/nodes/NURBS/TrimmedSurface.h>

// Reading X3D files.
#include <vorlan/x3d/processors/X3DXmlLoader.h>
#include <vorlan/x3d/processors/XercesLoader.h>
#include <vorlan/x3d/processors/FileValidator.h>
#include <vorlan/x3d/processors/X3DLoader.h>

// Writing X3D files and expanding Inline nodes.
#include <vorlan/x3d/processors/SceneSaver.h>
#include <vorlan/x3d/processors/InlineLoader.h>

// Bounding boxes and coordinate merging.
#include <vorlan/x3d/processors/BBoxUpdater.h>
#include <vorlan/x3d/processors/CoordMerger.h>

// Processing X3D scenes.
#include <vorlan/x3d/processors/SharedCoordComputer.h>
#include <vorlan/x3d/processors/WorldCoordTranslator.h>

#endif
