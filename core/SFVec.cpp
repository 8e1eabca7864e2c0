#include <vorlan/core/SFVec.h>

#include <locale>
#include <sstream>

namespace Vorlan {

namespace {

// Reads up to n white-space separated numbers with the stream's number syntax in
// the classic locale; the values not read keep their initial 0.
template <class T>
void extract(const SFString& text, T* values, int n) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  for (int k = 0; k < n; ++k) {
    T value = 0;
    if (!(in >> value)) break;
    values[k] = value;
  }
}

template <class V>
V normalizeVector(V& v) {
  float n = v.norm();
  if (n != 0) {
    float inverse = 1 / n;
    v = inverse * v;
  }
  return v;
}

}  // namespace

const SFVec2f SFVec2f::null(0, 0);
const SFVec3f SFVec3f::null(0, 0, 0);
const SFPoint2f SFPoint2f::null(0, 0);
const SFPoint3f SFPoint3f::null(0, 0, 0);

SFVec2f::SFVec2f(const SFString& text) : SFVec2f() {
  float v[2] = {0, 0};
  extract(text, v, 2);
  x = v[0];
  y = v[1];
}

SFVec3f::SFVec3f(const SFString& text) : SFVec3f() {
  float v[3] = {0, 0, 0};
  extract(text, v, 3);
  x = v[0];
  y = v[1];
  z = v[2];
}

SFPoint2f::SFPoint2f(const SFString& text) : SFPoint2f(SFVec2f(text)) {}

SFPoint3f::SFPoint3f(const SFString& text) : SFPoint3f(SFVec3f(text)) {}

SFVec2d::SFVec2d(const SFString& text) : SFVec2d() {
  double v[2] = {0, 0};
  extract(text, v, 2);
  x = v[0];
  y = v[1];
}

SFVec3d::SFVec3d(const SFString& text) : SFVec3d() {
  double v[3] = {0, 0, 0};
  extract(text, v, 3);
  x = v[0];
  y = v[1];
  z = v[2];
}

SFVec2f SFVec2f::normalize() { return normalizeVector(*this); }
SFVec3f SFVec3f::normalize() { return normalizeVector(*this); }

}  // namespace Vorlan
