#ifndef VORLAN_MESH_H
#define VORLAN_MESH_H

// The mesh scene graph: mesh nodes, vertices, edges, faces, meshes, vertex sets
// and the connected-component computer.
#include <vorlan/mesh/nodes/ChildSlot.h>
#include <vorlan/mesh/nodes/ComponentVisitors.h>
#include <vorlan/mesh/nodes/X3DNode.h>
#include <vorlan/mesh/nodes/X3DVertexNode.h>
#include <vorlan/mesh/nodes/X3DMeshNode.h>
#include <vorlan/mesh/nodes/X3DGroupingNode.h>
#include <vorlan/mesh/nodes/Scene.h>
#include <vorlan/mesh/nodes/Switch.h>
#include <vorlan/mesh/nodes/Transform.h>
#include <vorlan/mesh/nodes/Shape.h>

#include <vorlan/mesh/structure/TypeList.h>
#include <vorlan/mesh/structure/MeshData.h>
#include <vorlan/mesh/structure/VertexData.h>
#include <vorlan/mesh/structure/FaceData.h>
#include <vorlan/mesh/structure/BaseElements.h>
#include <vorlan/mesh/structure/Elements.h>
#include <vorlan/mesh/structure/TemplateVertex.h>
#include <vorlan/mesh/structure/TemplateMesh.h>
#include <vorlan/mesh/structure/Mesh.h>

#include <vorlan/mesh/processors/ConnectedComComputer.h>

#endif
