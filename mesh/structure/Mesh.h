#ifndef VORLAN_MESH_STRUCTURE_MESH_H
#define VORLAN_MESH_STRUCTURE_MESH_H

// The library's instance of the mesh templates: the vertex set MESH::Vertex
// and the mesh MESH::Mesh (node types "Vertex" and "Mesh" of component "Core"
// of scene graph "MESH") over the library's lists of data classes.

#include <vorlan/mesh/structure/FaceData.h>
#include <vorlan/mesh/structure/MeshData.h>
#include <vorlan/mesh/structure/TemplateMesh.h>
#include <vorlan/mesh/structure/TemplateVertex.h>
#include <vorlan/mesh/structure/TypeList.h>
#include <vorlan/mesh/structure/VertexData.h>

namespace Vorlan::MESH {

using MeshDataList =
    tlist<MeshNormalData, tlist<MeshColorData, tlist<MeshTexCoordData, tlist<MeshSolidData, nil>>>>;
using VertexDataList =
    tlist<VertexPointData,
          tlist<VertexNormalData, tlist<VertexColorData, tlist<VertexTexCoordData, nil>>>>;
using EdgeDataList = nil;
using FaceDataList = tlist<FaceNormalData, tlist<FaceColorData, nil>>;

/// The vertex set.
using Vertex = TemplateVertex<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;
/// The mesh.
using Mesh = TemplateMesh<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;

/// The elements of the library's meshes.
using SFVertex = Vertex::SFVertex;
using SFEdge = Vertex::SFEdge;
using SFFace = Vertex::SFFace;

extern template class TemplateVertex<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;
extern template class TemplateMesh<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;

}  // namespace Vorlan::MESH

#endif
