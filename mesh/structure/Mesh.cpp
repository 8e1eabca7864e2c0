/*
 * Instantiates the vertex set and mesh templates once, for the files that see their extern
 * declarations.
 */
#include <vorlan/mesh/structure/Mesh.h>

#include <vorlan/mesh/structure/internal/TemplateDefinitions.h>

namespace Vorlan::MESH {

template class TemplateVertex<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;
template class TemplateMesh<MeshDataList, VertexDataList, EdgeDataList, FaceDataList>;

}  // namespace Vorlan::MESH
