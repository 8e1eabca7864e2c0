/*
 * Turns field values into text along two separate paths. The toSFString overloads format numbers
 * with writeFloat and std::to_chars into plain char buffers, so no stream or locale has a say in
 * the digits. Single values use a small stack buffer, while numeric lists go through a
 * TextBuilder, which collects characters in a fixed buffer, spills them into a string when room
 * runs short and hands that string over at the end. The stream operators share none of this: they
 * send each component to the caller's stream, and the list versions share printList for the
 * separators.
 */
#include <vorlan/core/FieldText.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>

namespace Vorlan {

namespace {

// Longest texts of one number: "-1.23457e-38" and "-2147483648" fit in 16, a
// "%.15g" double ("-1.23456789012346e-308") in 24.
constexpr std::size_t floatRoom = 16;
constexpr std::size_t doubleRoom = 24;

// What a field text says for a value that is not finite: the largest finite
// value of its sign for an infinity, 0 for a NaN; so every written text reads
// back as the value written.
template <class T>
inline T writable(T value) {
  if (std::isfinite(value)) return value;
  if (std::isnan(value)) return 0;
  // A NaN has to be caught before this line: it compares false with 0 and would come out as the
  // largest positive value.
  return value < 0 ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
}

// `room` is the size of the buffer at `out`.
char* writeGeneral(char* out, std::size_t room, double value, int precision) {
  // Returns the end of the text; no terminating zero is written. Only ptr is used, so room must
  // cover the longest text the precision can give.
  return std::to_chars(out, out + room, value, std::chars_format::general, precision).ptr;
}

// Exact powers of ten up to 1e22; beyond, the correctly rounded double.
const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                              1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
                              1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32,
                              1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43,
                              1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51};

// v times 10 to the power k (|k| <= 51), within 2.3e-16 relative.
inline double scaled(double v, int k) {
  // Dividing for a negative k keeps to positive powers, exact up to 1e22, where a factor such as
  // 1e-5 would itself be rounded. From writeFloat, k runs from about 50 for the smallest subnormal
  // float (1.4e-45) down to -33 for the largest float (3.4e38), which the table covers.
  return k >= 0 ? v * powersOfTen[k] : v / powersOfTen[-k];
}

// A float in the general format with 6 significant digits, the text of "%.6g".
// The six digits come from the float scaled in double precision: the scaled
// value is within 2.3e-10 of the exact one, so unless it lies within 1e-9 of a
// rounding tie, rounding it gives the digits of the exact value. Near ties the
// general conversion decides. Infinities and NaNs are written as writable()
// makes them.
char* writeFloat(char* out, float value) {
  value = writable(value);
  // Zero must leave here: its exponent bits would give a decimal exponent of -308 below, and so an
  // index far past the end of powersOfTen.
  if (value == 0) {
    // Negative zero equals 0, so only the sign bit tells it apart; it is written "-0".
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  double v = value;
  char* start = out;
  if (v < 0) {
    *out++ = '-';
    v = -v;
  }
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // Every nonzero float, subnormals included, is a normal double, so the 11 exponent bits less the
  // bias 1023 are the true binary exponent: 0 for 1.0, -4 for 0.1.
  const int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  // floor(binaryExponent * log10(2)): the decimal exponent or one below it.
  int exponent = (binaryExponent * 78913) >> 18;
  // Aims at a t from 1e5 up to 1e6, whose whole part is the six significant digits.
  double t = scaled(v, 5 - exponent);
  if (t >= 1e6) {
    ++exponent;
    // Scales v afresh rather than dividing t by 10, so that only one scaling error enters. For
    // 0.1f the estimate is -2 and t comes just above 1e6; with -1 it is just above 1e5, and the
    // digits are 100000.
    t = scaled(v, 5 - exponent);
  } else if (t < 1e5) {
    --exponent;
    t = scaled(v, 5 - exponent);
  }
  double whole = std::floor(t);
  const double fraction = t - whole;
  // For 100000.5 t equals v and the fraction is exactly 0.5, so this line decides. The conversion
  // begins again at start with the signed value, overwriting a '-' already written instead of
  // doubling it.
  if (std::fabs(fraction - 0.5) < 1e-9) return writeGeneral(start, floatRoom, value, 6);
  int digits = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
  // Rounding up can carry into a seventh digit: 999999.625 gives 1000000, which becomes 100000
  // with exponent 6 and is written "1e+06". This must precede the choice of notation, which
  // depends on the final exponent.
  if (digits >= 1000000) {
    digits /= 10;
    ++exponent;
  }
  char d[6];
  for (int k = 5; k >= 0; --k) {
    d[k] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  int last = 5;  // last significant digit kept
  while (last > 0 && d[last] == '0') --last;
  // The general format's rule for 6 digits: 0.0001 and 100000 stay in fixed notation, 0.00001
  // becomes "1e-05" and 1000000 becomes "1e+06".
  if (exponent < -4 || exponent >= 6) {
    *out++ = d[0];
    if (last > 0) {
      *out++ = '.';
      for (int k = 1; k <= last; ++k) *out++ = d[k];
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as printf writes it; a float's never needs three.
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 3, magnitude).ptr;
  }
  if (exponent >= 0) {
    // Runs to the exponent, not to last, because zeros before the point count: 1200 has last 1 and
    // exponent 3, and needs all of "1200".
    for (int k = 0; k <= exponent; ++k) *out++ = d[k];
    if (last > exponent) {
      *out++ = '.';
      for (int k = exponent + 1; k <= last; ++k) *out++ = d[k];
    }
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  // Zeros between the point and the first digit: 0.00123 has exponent -3 and gets two.
  for (int k = -1; k > exponent; --k) *out++ = '0';
  for (int k = 0; k <= last; ++k) *out++ = d[k];
  return out;
}

char* writeInt(char* out, int value) { return std::to_chars(out, out + floatRoom, value).ptr; }

// Appends to a text through a small buffer, so that numbers are formatted in
// place without a string per number.
class TextBuilder {
public:
  // The expected size only saves reallocations; a wrong guess does not change the text.
  explicit TextBuilder(std::size_t expected) { text_.reserve(expected); }

  // Room for n characters at the returned position; commit the end after.
  char* room(std::size_t n) {
    // A flush frees the whole buffer and no more, so n must not exceed its 4096 characters. The
    // returned position holds only until the next call that may flush.
    if (static_cast<std::size_t>(buffer_ + sizeof buffer_ - pos_) < n) flush();
    return pos_;
  }
  void commit(char* end) { pos_ = end; }
  void put(const char* s, std::size_t n) {
    char* p = room(n);
    std::memcpy(p, s, n);
    pos_ = p + n;
  }
  void putFloat(float value) { commit(writeFloat(room(floatRoom), value)); }
  void putInt(int value) { commit(writeInt(room(floatRoom), value)); }
  void putDouble15(double value) {
    commit(writeGeneral(room(doubleRoom), doubleRoom, writable(value), 15));
  }

  // Ends the building: without the flush the characters still in the buffer would be lost, and the
  // string is moved out.
  SFString take() {
    flush();
    return SFString(std::move(text_));
  }

private:
  void flush() {
    text_.append(buffer_, static_cast<std::size_t>(pos_ - buffer_));
    pos_ = buffer_;
  }

  std::string text_;
  char buffer_[4096];
  // Points into this very object, so a builder is passed by reference; a member-wise copy would
  // write into the other builder's buffer.
  char* pos_ = buffer_;
};

// Components of one element joined by " ".
template <std::size_t N>
void putFloats(TextBuilder& text, const std::array<float, N>& c) {
  for (std::size_t k = 0; k < N; ++k) {
    if (k > 0) text.put(" ", 1);
    text.putFloat(c[k]);
  }
}

template <std::size_t N>
SFString floatsText(const std::array<float, N>& c) {
  // One extra character per component for the separator. writeFloat gets no end pointer, so this
  // size is what keeps it in bounds.
  char buffer[N * (floatRoom + 1)];
  char* p = buffer;
  for (std::size_t k = 0; k < N; ++k) {
    if (k > 0) *p++ = ' ';
    p = writeFloat(p, c[k]);
  }
  return SFString(buffer, static_cast<SFString::size_type>(p - buffer));
}

// Elements of N float components: components joined by " ", elements by ", ".
template <std::size_t N, class List, class Components>
SFString tuplesText(const List& values, Components components) {
  // Ten characters per component is an estimate for the reservation, not a limit.
  TextBuilder text(values.size() * N * 10);
  bool first = true;
  for (const auto& element : values) {
    // The separator goes before every element but the first, so an empty list gives an empty text
    // and nothing trails.
    if (!first) text.put(", ", 2);
    first = false;
    putFloats(text, components(element));
  }
  return text.take();
}

template <class List, class Print>
std::ostream& printList(std::ostream& out, const List& values, const char* separator,
                        Print print) {
  bool first = true;
  for (const auto& element : values) {
    if (!first) out << separator;
    first = false;
    print(out, element);
  }
  return out;
}

}  // namespace

SFString toSFString(int value) {
  char buffer[floatRoom];
  return SFString(buffer, static_cast<SFString::size_type>(writeInt(buffer, value) - buffer));
}

SFString toSFString(float value) {
  char buffer[floatRoom];
  return SFString(buffer, static_cast<SFString::size_type>(writeFloat(buffer, value) - buffer));
}

// The digits are left to SFString::number here; writable() comes first so that it is handed finite
// values only.
SFString toSFString(double value) { return SFString::number(writable(value)); }

SFString toSFString(SFVec2f v) { return floatsText(std::array<float, 2>{v.x, v.y}); }
SFString toSFString(SFVec3f v) { return floatsText(std::array<float, 3>{v.x, v.y, v.z}); }
SFString toSFString(SFColor c) { return floatsText(std::array<float, 3>{c.r, c.g, c.b}); }
SFString toSFString(SFColorRGBA c) { return floatsText(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
SFString toSFString(SFRotation r) { return floatsText(std::array<float, 4>{r.x, r.y, r.z, r.angle}); }

SFString toSFString(const MFInt32& values) {
  TextBuilder text(values.size() * 8);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text.put(" ", 1);
    text.putInt(values[k]);
  }
  return text.take();
}

SFString toSFString(const MFFloat& values) {
  TextBuilder text(values.size() * 10);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text.put(" ", 1);
    text.putFloat(values[k]);
  }
  return text.take();
}

SFString toSFString(const MFDouble& values) {
  TextBuilder text(values.size() * 18);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text.put(" ", 1);
    text.putDouble15(values[k]);
  }
  return text.take();
}

SFString toSFString(const MFVec2f& values) {
  return tuplesText<2>(values, [](const SFVec2f& v) { return std::array<float, 2>{v.x, v.y}; });
}

SFString toSFString(const MFVec3f& values) {
  return tuplesText<3>(values,
                       [](const SFVec3f& v) { return std::array<float, 3>{v.x, v.y, v.z}; });
}

SFString toSFString(const MFColor& values) {
  return tuplesText<3>(values,
                       [](const SFColor& c) { return std::array<float, 3>{c.r, c.g, c.b}; });
}

SFString toSFString(const MFColorRGBA& values) {
  return tuplesText<4>(values, [](const SFColorRGBA& c) {
    return std::array<float, 4>{c.r, c.g, c.b, c.a};
  });
}

SFString toSFString(const MFRotation& values) {
  return tuplesText<4>(values, [](const SFRotation& r) {
    return std::array<float, 4>{r.x, r.y, r.z, r.angle};
  });
}

SFString toSFString(const MFString& values) {
  std::size_t expected = 0;
  // Two quotes and a two-character separator per item; the first item has no separator, so this is
  // two more than needed.
  for (const SFString& item : values) expected += item.size() + 4;
  std::string text;
  text.reserve(expected);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text += ", ";
    text += '"';
    text += values[k];
    text += '"';
  }
  return SFString(std::move(text));
}

SFString toSFString(const SFString& def, const SFString& use) {
  SFString text;
  // The leading space lets the result be appended directly to what precedes it, and two empty
  // names add nothing.
  if (!def.empty()) text += " DEF=\"" + def + "\"";
  if (!use.empty()) text += " USE=\"" + use + "\"";
  return text;
}

// These operators bypass writable() and writeFloat(), so precision, flags and locale are the
// stream's, and an infinity or NaN appears as the stream prints it.
std::ostream& operator<<(std::ostream& out, const SFVec2f& v) { return out << v.x << ' ' << v.y; }
std::ostream& operator<<(std::ostream& out, const SFVec3f& v) {
  return out << v.x << ' ' << v.y << ' ' << v.z;
}
std::ostream& operator<<(std::ostream& out, const SFPoint2f& p) { return out << p.x << ' ' << p.y; }
std::ostream& operator<<(std::ostream& out, const SFPoint3f& p) {
  return out << p.x << ' ' << p.y << ' ' << p.z;
}
std::ostream& operator<<(std::ostream& out, const SFVec2d& v) { return out << v.x << ' ' << v.y; }
std::ostream& operator<<(std::ostream& out, const SFVec3d& v) {
  return out << v.x << ' ' << v.y << ' ' << v.z;
}
std::ostream& operator<<(std::ostream& out, const SFColor& c) {
  return out << c.r << ' ' << c.g << ' ' << c.b;
}
std::ostream& operator<<(std::ostream& out, const SFColorRGBA& c) {
  return out << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
}
std::ostream& operator<<(std::ostream& out, const SFRotation& r) {
  return out << r.x << ' ' << r.y << ' ' << r.z << ' ' << r.angle;
}

std::ostream& operator<<(std::ostream& out, const SFMatrix34f& m) {
  // The array is stored column by column: row 0 prints elements 0, 3, 6 and 9.
  for (int r = 0; r < 3; ++r)
    out << "| " << m.m[r] << ' ' << m.m[3 + r] << ' ' << m.m[6 + r] << ' ' << m.m[9 + r] << " |"
        << std::endl;
  return out;
}

namespace {

// The call operator is a template, so one functor serves every element type that has a stream
// operator.
struct Plain {
  template <class T>
  void operator()(std::ostream& out, const T& value) const {
    out << value;
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const MFInt32& values) {
  return printList(out, values, " ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFFloat& values) {
  return printList(out, values, " ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFDouble& values) {
  return printList(out, values, " ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFString& values) {
  return printList(out, values, " ", [](std::ostream& o, const SFString& s) {
    // Unformatted output by length: a field width or fill set on the stream does not affect the
    // items.
    o.write(s.data(), static_cast<std::streamsize>(s.size()));
  });
}
std::ostream& operator<<(std::ostream& out, const MFBool& values) {
  return printList(out, values, ", ",
                   [](std::ostream& o, bool b) { o << (b ? "TRUE" : "FALSE"); });
}
std::ostream& operator<<(std::ostream& out, const MFVec2f& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFVec3f& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFVec2d& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFVec3d& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFPoint2f& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFPoint3f& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFColor& values) {
  return printList(out, values, ", ", Plain());
}
std::ostream& operator<<(std::ostream& out, const MFColorRGBA& values) {
  return printList(out, values, ", ", Plain());
}
// Components already contain spaces, so the comma marks where an element ends: two rotations print
// as "0 0 1 0, 0 1 0 2".
std::ostream& operator<<(std::ostream& out, const MFRotation& values) {
  return printList(out, values, ", ", Plain());
}

}  // namespace Vorlan
