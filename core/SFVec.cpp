#include <vorlan/core/SFVec.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include <locale.h>
#include <stdlib.h>

namespace Vorlan {

namespace {

// Reads up to n white-space separated numbers as `std::istream >> value` reads
// them in the classic locale, without a stream: the longest prefix of the
// stream's number syntax (sign, digits, ".", then "e" or "E" with a sign after a
// digit), converted by strto*_l in the "C" locale. A prefix that does not
// convert whole ends the reading; a value that overflows is stored as the
// largest finite value of its sign, as the stream stores it, and the reading
// goes on after it (as in the list readers); the values not read keep their
// initial 0.
locale_t cLocale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

inline float convert(const char* text, char** end, float) { return strtof_l(text, end, cLocale()); }
inline double convert(const char* text, char** end, double) {
  return strtod_l(text, end, cLocale());
}

bool isStreamSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One extraction from p; false when the stream would fail, except for a number
// too large, which gives the largest finite value of its sign and true. p moves
// past what the stream consumes.
template <class T>
bool extractOne(const char*& p, const char* end, T& value) {
  while (p != end && isStreamSpace(*p)) ++p;
  if (p == end) return false;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  bool mantissa = false, dot = false, exponent = false;
  while (p != end) {
    const char c = *p;
    if (isDigit(c)) {
      mantissa = true;
    } else if (c == '.' && !dot && !exponent) {
      dot = true;
    } else if ((c == 'e' || c == 'E') && !exponent && mantissa) {
      exponent = true;
      if (p + 1 != end && (p[1] == '+' || p[1] == '-')) ++p;
    } else {
      break;
    }
    ++p;
  }
  const std::size_t length = static_cast<std::size_t>(p - start);
  if (length == 0) return false;
  // A token that converts whole and in range converts at once: from_chars and
  // strto* both round correctly, so they agree; the rest goes the long way.
  T fast;
  const char* digits = *start == '+' ? start + 1 : start;
  const auto result = std::from_chars(digits, p, fast);
  if (result.ec == std::errc() && result.ptr == p) {
    value = fast;
    return true;
  }
  char small[64];
  std::string large;
  char* copy = small;
  if (length < sizeof small) {
    std::memcpy(small, start, length);
    small[length] = 0;
  } else {
    large.assign(start, length);
    copy = large.data();
  }
  char* stop = nullptr;
  const T converted = convert(copy, &stop, T());
  if (stop != copy + length) return false;
  if (converted == std::numeric_limits<T>::infinity() ||
      converted == -std::numeric_limits<T>::infinity()) {
    value = converted < 0 ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
    return true;
  }
  value = converted;
  return true;
}

template <class T>
void extract(const SFString& text, T* values, int n) {
  const char* p = text.data();
  const char* end = p + text.size();
  for (int k = 0; k < n; ++k) {
    T value = 0;
    const bool read = extractOne(p, end, value);
    values[k] = value;
    if (!read) break;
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
