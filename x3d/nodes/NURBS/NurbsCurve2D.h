#ifndef VORLAN_X3D_NODES_NURBS_NURBSCURVE2D_H
#define VORLAN_X3D_NODES_NURBS_NURBSCURVE2D_H

// NurbsCurve2D lives beside NurbsCurve, with which it shares its fields.
#include <vorlan/x3d/nodes/NURBS/NurbsCurve.h>

#endif
