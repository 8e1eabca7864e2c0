#include <vorlan/core/MFTypes.h>

#include <vorlan/core/internal/NumberText.h>

namespace Vorlan {

namespace {

using internal::scanInt;
using internal::scanReal;
using internal::skipSeparators;

// The text of a field as a range of characters, positioned at the first number.
struct Text {
  const char* p;
  const char* e;

  explicit Text(const SFString& text)
      : p(text.data()), e(text.data() + text.size()) {
    p = skipSeparators(p, e);
  }
  bool end() const { return p == e; }

  // One number; 0 without moving at the end.
  template <class T>
  T real() {
    T value = 0;
    if (p != e) p = skipSeparators(scanReal(p, e, value), e);
    return value;
  }
};

// The number of numbers in a text (each run of non-separators is one), so that
// a list is reserved once at its final size: no growth and no trimming copy,
// whose transient copies would double the memory of a large list.
std::size_t countNumbers(const Text& text) {
  std::size_t count = 0;
  bool inNumber = false;
  for (const char* p = text.p; p != text.e; ++p) {
    const bool separator = internal::isSeparator(*p);
    count += !separator && !inNumber;
    inNumber = !separator;
  }
  return count;
}

// Reserves for the elements of a text, numbersPerElement numbers each (a last
// one may be short), and `spare` elements more; returns the text.
template <class List>
Text reserved(List& list, const SFString& source, std::size_t numbersPerElement,
              std::size_t spare = 0) {
  Text text(source);
  const std::size_t numbers = countNumbers(text);
  if (numbers > 0) list.reserve((numbers + numbersPerElement - 1) / numbersPerElement + spare);
  return text;
}

// Appends one element of N components per group of N numbers.
template <int N, class T, class List, class Make>
void readTuples(List& list, const SFString& source, Make make) {
  Text text = reserved(list, source, N);
  while (!text.end()) {
    T c[N];
    for (int k = 0; k < N; ++k) c[k] = text.real<T>();
    list.push_back(make(c));
  }
}

template <class T, class List>
void readNumbers(List& list, const SFString& source) {
  Text text = reserved(list, source, 1);
  while (!text.end()) {
    T value;
    text.p = skipSeparators(scanReal(text.p, text.e, value), text.e);
    list.push_back(value);
  }
}

bool isTrue(const char* p, const char* e) {
  static const char word[] = "TRUE";
  if (e - p != 4) return false;
  for (int k = 0; k < 4; ++k) {
    char c = p[k];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != word[k]) return false;
  }
  return true;
}

}  // namespace

MFBool::MFBool(const SFString& source) {
  Text text(source);
  while (!text.end()) {
    const char* item = text.p;
    while (text.p != text.e && !internal::isSeparator(*text.p)) ++text.p;
    push_back(isTrue(item, text.p));
    text.p = skipSeparators(text.p, text.e);
  }
}

MFInt32::MFInt32(const SFString& source) {
  // Room for the closing -1 that index lists may get.
  Text text = reserved(*this, source, 1, 1);
  while (!text.end()) {
    int value;
    text.p = skipSeparators(scanInt(text.p, text.e, value), text.e);
    push_back(value);
  }
}

MFFloat::MFFloat(const SFString& source) { readNumbers<float>(*this, source); }

MFDouble::MFDouble(const SFString& source) { readNumbers<double>(*this, source); }

MFString::MFString(const SFString& source) {
  const SFString::size_type n = source.size();
  SFString::size_type k = 0;
  while (k < n) {
    if (source[k] != '"') {
      ++k;
      continue;
    }
    SFString::size_type last = k + 1;
    while (last < n && source[last] != '"' && source[last] != '\t' && source[last] != '\n') ++last;
    emplace_back(source.substr(k + 1, last - k - 1));
    k = last + 1;
  }
}

MFVec2f::MFVec2f(const SFString& source) {
  readTuples<2, float>(*this, source, [](const float* c) { return SFVec2f(c[0], c[1]); });
}

MFVec3f::MFVec3f(const SFString& source) {
  readTuples<3, float>(*this, source, [](const float* c) { return SFVec3f(c[0], c[1], c[2]); });
}

MFVec2d::MFVec2d(const SFString& source) {
  readTuples<2, double>(*this, source, [](const double* c) { return SFVec2d(c[0], c[1]); });
}

MFVec3d::MFVec3d(const SFString& source) {
  readTuples<3, double>(*this, source,
                        [](const double* c) { return SFVec3d(c[0], c[1], c[2]); });
}

MFPoint2f::MFPoint2f(const SFString& source) {
  readTuples<2, float>(*this, source, [](const float* c) { return SFPoint2f(c[0], c[1]); });
}

MFPoint3f::MFPoint3f(const SFString& source) {
  readTuples<3, float>(*this, source,
                       [](const float* c) { return SFPoint3f(c[0], c[1], c[2]); });
}

MFColor::MFColor(const SFString& source) {
  readTuples<3, float>(*this, source, [](const float* c) { return SFColor(c[0], c[1], c[2]); });
}

MFColorRGBA::MFColorRGBA(const SFString& source) {
  readTuples<4, float>(*this, source,
                       [](const float* c) { return SFColorRGBA(c[0], c[1], c[2], c[3]); });
}

MFRotation::MFRotation(const SFString& source) {
  readTuples<4, float>(*this, source,
                       [](const float* c) { return SFRotation(c[0], c[1], c[2], c[3]); });
}

MFColor::operator MFColorRGBA() const {
  MFColorRGBA result;
  result.reserve(size());
  for (const SFColor& c : *this) result.push_back(SFColorRGBA(c));
  return result;
}

}  // namespace Vorlan
