#ifndef VORLAN_MESH_H
#define VORLAN_MESH_H

// The mesh scene graph: mesh nodes, vertices, edges, faces, meshes, vertex sets
// and the connected-component computer.

#endif
