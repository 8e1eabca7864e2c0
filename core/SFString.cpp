/*
 * Converts strings to and from numbers, changes ASCII case and cuts paths into parts. Reading goes
 * through a stream fixed to the classic locale and writing through to_chars, so the global locale
 * cannot change a result. The path functions search backwards for a separator and return new
 * strings.
 */
#include <vorlan/core/SFString.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

namespace Vorlan {

namespace {

template <class T>
T extract(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  T value{};
  if (!(in >> value)) {
    // A number too large for a float or double: the stream stores the largest
    // finite value of its sign. Any other failure gives 0.
    if constexpr (std::is_floating_point_v<T>)
      if (value == std::numeric_limits<T>::max() || value == -std::numeric_limits<T>::max()) return value;
    // An integer out of range ends here too: toInt on "99999999999" gives 0, while toFloat on
    // "1e50" gives the largest float.
    return T{};
  }
  return value;
}

template <class T>
SFString integerText(T value) {
  // A 64-bit value takes at most 20 characters, sign included. No terminating zero is written, so
  // the length comes from result.ptr.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return SFString(buffer, static_cast<SFString::size_type>(result.ptr - buffer));
}

template <class T>
SFString generalText(T value) {
  // Six significant digits keep the text short: 1234567 becomes 1.23457e+06.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return SFString(buffer, static_cast<SFString::size_type>(result.ptr - buffer));
}

// The shift moves a letter between the ASCII cases: 'a' (97) plus -32 is 'A' (65).
SFString mapBytes(const std::string& text, char from, char to, int shift) {
  SFString result(text);
  for (char& c : result)
    if (c >= from && c <= to) c = static_cast<char>(c + shift);
  return result;
}

}  // namespace

int SFString::toInt() const { return extract<int>(*this); }
unsigned int SFString::toUint() const { return extract<unsigned int>(*this); }
float SFString::toFloat() const { return extract<float>(*this); }
double SFString::toDouble() const { return extract<double>(*this); }

SFString SFString::number(int value) { return integerText(value); }
SFString SFString::number(unsigned int value) { return integerText(value); }
SFString SFString::number(long value) { return integerText(value); }
SFString SFString::number(unsigned long value) { return integerText(value); }
SFString SFString::number(float value) { return generalText(value); }
SFString SFString::number(double value) { return generalText(value); }

SFString SFString::upper() const { return mapBytes(*this, 'a', 'z', -32); }
SFString SFString::lower() const { return mapBytes(*this, 'A', 'Z', 32); }

SFString SFString::getPath() const {
  size_type slash = rfind('/');
  if (slash == npos) return SFString("./");
  return SFString(substr(0, slash + 1));
}

SFString SFString::getFile() const {
  size_type slash = rfind('/');
  return slash == npos ? *this : SFString(substr(slash + 1));
}

// The dot is searched in the file part only: "dir.x/file" gives "file", "a/b.c.d" gives "b.c".
SFString SFString::getName() const {
  SFString file = getFile();
  size_type dot = file.rfind('.');
  return dot == npos ? file : SFString(file.substr(0, dot));
}

SFString SFString::getExtension() const {
  size_type dot = rfind('.');
  return dot == npos ? *this : SFString(substr(dot + 1));
}

// Comparison stops at a zero byte, so texts that differ only after one are the same map key.
bool ltSFString::operator()(const SFString& a, const SFString& b) const {
  return std::strcmp(a.c_str(), b.c_str()) < 0;
}

}  // namespace Vorlan
