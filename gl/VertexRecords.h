#ifndef VORLAN_GL_VERTEXRECORDS_H
#define VORLAN_GL_VERTEXRECORDS_H

// The interleaved vertex records handed to OpenGL: each record's memory layout
// is exactly one interleaved-array format of OpenGL 1.1 (fields in the order of
// the record's name, packed), so an array of records goes to
// glInterleavedArrays with stride 0. `format` is the OpenGL enumerant of the
// record's format, the code a geometry node keeps as its vertex format.

#include <type_traits>

#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan::GL {

/// Normal and vertex (GL_N3F_V3F).
struct N3F_V3F {
  static constexpr unsigned int format = 0x2A25;
  SFVec3f normal;
  SFVec3f vertex;
};

/// Colour, normal and vertex (GL_C4F_N3F_V3F).
struct C4F_N3F_V3F {
  static constexpr unsigned int format = 0x2A26;
  SFColorRGBA color;
  SFVec3f normal;
  SFVec3f vertex;
};

/// Texture coordinate, normal and vertex (GL_T2F_N3F_V3F).
struct T2F_N3F_V3F {
  static constexpr unsigned int format = 0x2A2B;
  SFVec2f texCoord;
  SFVec3f normal;
  SFVec3f vertex;
};

/// Texture coordinate, colour, normal and vertex (GL_T2F_C4F_N3F_V3F).
struct T2F_C4F_N3F_V3F {
  static constexpr unsigned int format = 0x2A2C;
  SFVec2f texCoord;
  SFColorRGBA color;
  SFVec3f normal;
  SFVec3f vertex;
};

/// Colour bytes r g b a (255 is full intensity, alpha 255 opaque) and vertex
/// (GL_C4UB_V3F).
struct C4UB_V3F {
  static constexpr unsigned int format = 0x2A23;
  unsigned char color[4] = {0, 0, 0, 255};
  SFVec3f vertex;
};

/// The format code of a plain vertex array (SFVec3f records, GL_V3F).
constexpr unsigned int V3F = 0x2A21;

// Equality: every field exactly equal (so 0 equals -0 and NaN equals nothing),
// compared vertex first. Vertex sharing in the face sets relies on it.
inline bool operator==(const N3F_V3F& a, const N3F_V3F& b) {
  return a.vertex == b.vertex && a.normal == b.normal;
}
inline bool operator==(const C4F_N3F_V3F& a, const C4F_N3F_V3F& b) {
  return a.vertex == b.vertex && a.normal == b.normal && a.color == b.color;
}
inline bool operator==(const T2F_N3F_V3F& a, const T2F_N3F_V3F& b) {
  return a.vertex == b.vertex && a.normal == b.normal && a.texCoord == b.texCoord;
}
inline bool operator==(const T2F_C4F_N3F_V3F& a, const T2F_C4F_N3F_V3F& b) {
  return a.vertex == b.vertex && a.normal == b.normal && a.color == b.color &&
         a.texCoord == b.texCoord;
}

static_assert(sizeof(N3F_V3F) == 24 && sizeof(C4F_N3F_V3F) == 40 && sizeof(T2F_N3F_V3F) == 32 &&
                  sizeof(T2F_C4F_N3F_V3F) == 48 && sizeof(C4UB_V3F) == 16 && sizeof(SFVec3f) == 12,
              "vertex records are packed as OpenGL's interleaved formats");
static_assert(std::is_standard_layout<T2F_C4F_N3F_V3F>::value && std::is_standard_layout<C4UB_V3F>::value,
              "vertex records have the layout of their fields");

}  // namespace Vorlan::GL

#endif
