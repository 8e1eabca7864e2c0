#ifndef VORLAN_CORE_INTERNAL_NUMBERTEXT_H
#define VORLAN_CORE_INTERNAL_NUMBERTEXT_H

// Number reading shared by the value scanner and the list constructors: inline
// fast paths for well-formed numbers, out-of-line lenient readers for the rest.
// Every reader takes a token start p with p != e and *p not a separator, reads
// the token up to the next separator (or e) and returns the position after it.

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace Vorlan {
namespace internal {

inline bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\n' || c == '\t'; }

inline bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

inline const char* skipSeparators(const char* p, const char* e) {
  while (p != e && isSeparator(*p)) ++p;
  return p;
}

/// Steps p over a sign ('-' or '+') if one stands there; true for '-'.
inline bool skipSign(const char*& p, const char* e) {
  if (p == e || (*p != '-' && *p != '+')) return false;
  return *p++ == '-';
}

// The digit-by-digit readings of any text (the value held in the target type
// between steps), saturating instead of overflowing.
const char* lenientFloat(const char* p, const char* e, float& out);
const char* lenientDouble(const char* p, const char* e, double& out);
const char* lenientInt(const char* p, const char* e, int& out);

inline const char* lenientReal(const char* p, const char* e, float& out) {
  return lenientFloat(p, e, out);
}
inline const char* lenientReal(const char* p, const char* e, double& out) {
  return lenientDouble(p, e, out);
}

/// The largest finite value of the sign of v, for a number too large for T.
template <class T>
inline T largestOfSign(T v) {
  return v < 0 ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
}

template <class T>
struct ExactDecimal;

// Integers up to 2^24 and powers of ten up to 10^10 are exact floats, so one
// multiplication or division of the two is correctly rounded.
template <>
struct ExactDecimal<float> {
  static constexpr std::uint64_t maxMantissa = std::uint64_t(1) << 24;
  static constexpr int maxPower = 10;
  static float power(int n) {
    static constexpr float table[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    return table[n];
  }
};

template <>
struct ExactDecimal<double> {
  static constexpr std::uint64_t maxMantissa = std::uint64_t(1) << 53;
  static constexpr int maxPower = 22;
  static double power(int n) {
    static constexpr double table[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return table[n];
  }
};

/// One float or double. A well-formed decimal number ([+-] digits [. digits]
/// [e [+-] digits], at least one mantissa digit) is read correctly rounded;
/// anything else goes the lenient way. No text gives a value that is not finite:
/// a number too large for T reads as the largest finite value of its sign.
template <class T>
inline const char* scanReal(const char* p, const char* e, T& out) {
  const char* start = p;
  const bool negative = skipSign(p, e);
  const char* q = p;
  std::uint64_t mantissa = 0;
  int digits = 0;
  while (q != e && isDigit(*q)) {
    mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    ++q;
    ++digits;
    if (digits > 19) break;
  }
  int exponent = 0;
  if (digits <= 19 && q != e && *q == '.') {
    ++q;
    const char* fraction = q;
    while (q != e && isDigit(*q)) {
      mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
      ++q;
      if (++digits > 19) break;
    }
    exponent = -static_cast<int>(q - fraction);
  }
  if (digits == 0) return lenientReal(start, e, out);
  if (digits <= 19) {
    if (q != e && (*q == 'e' || *q == 'E')) {
      ++q;
      const bool negativeExponent = skipSign(q, e);
      if (q == e || !isDigit(*q)) return lenientReal(start, e, out);
      int n = 0;
      while (q != e && isDigit(*q)) {
        if (n < 100000) n = n * 10 + (*q - '0');
        ++q;
      }
      exponent += negativeExponent ? -n : n;
    }
    if (q != e && !isSeparator(*q)) return lenientReal(start, e, out);
    using Exact = ExactDecimal<T>;
    if (mantissa <= Exact::maxMantissa && exponent >= -Exact::maxPower &&
        exponent <= Exact::maxPower) {
      T value = static_cast<T>(mantissa);
      value = exponent < 0 ? value / Exact::power(-exponent) : value * Exact::power(exponent);
      out = negative ? -value : value;
      return q;
    }
  }
  // Long or far-out numbers: the general correctly rounded conversion, which
  // also checks the rest of the syntax.
  T value;
  auto result = std::from_chars(p, e, value);
  if (result.ec == std::errc() && result.ptr != p && (result.ptr == e || isSeparator(*result.ptr))) {
    out = negative ? -value : value;
    return result.ptr;
  }
  const char* after = lenientReal(start, e, out);
  // Out of range: too large (the lenient sum is at least 1, or saturated) or too
  // small (the lenient sum is below 1), as the lenient reading tells apart.
  if (result.ec == std::errc::result_out_of_range && (out >= 1 || out <= -1)) out = largestOfSign(out);
  return after;
}

/// One int: a well-formed decimal int in range is read directly, anything else
/// goes the lenient way.
inline const char* scanInt(const char* p, const char* e, int& out) {
  const char* start = p;
  const bool negative = skipSign(p, e);
  const char* q = p;
  std::uint64_t value = 0;
  while (q != e && isDigit(*q) && q - p < 11) {
    value = value * 10 + static_cast<unsigned>(*q - '0');
    ++q;
  }
  if (q != p && (q == e || isSeparator(*q)) && value <= 2147483647u + (negative ? 1u : 0u)) {
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
    return q;
  }
  return lenientInt(start, e, out);
}

}  // namespace internal
}  // namespace Vorlan

#endif
