#ifndef VORLAN_VORLAN_H
#define VORLAN_VORLAN_H

// Everything the library offers.
#include <vorlan/core.h>
#include <vorlan/x3d.h>
#include <vorlan/gl.h>
#include <vorlan/mesh.h>

#endif
