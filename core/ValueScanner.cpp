#include <vorlan/core/ValueScanner.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include <vorlan/core/internal/NumberText.h>

namespace Vorlan {

namespace internal {

namespace {

// 1 to 9 for "1" to "9", 0 for every other character.
inline int digitValue(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

inline bool isExponentMark(char c) { return c == 'e' || c == 'E'; }

// n * 10 + digit, held at INT_MAX.
inline int saturatedStep(int n, int digit) {
  return n > (INT_MAX - digit) / 10 ? INT_MAX : n * 10 + digit;
}

// 10 to the power n (n >= 0) by repeated squaring; overflows to infinity.
template <class T>
T powerOfTen(int n) {
  T result = 1;
  T base = 10;
  while (n > 0) {
    if (n & 1) result *= base;
    base *= base;
    n >>= 1;
  }
  return result;
}

template <class T>
const char* digitByDigit(const char* p, const char* e, T& out) {
  const bool negative = skipSign(p, e);
  T value = 0;
  while (p != e && !isSeparator(*p) && *p != '.' && !isExponentMark(*p)) {
    value = value * 10 + static_cast<T>(digitValue(*p));
    ++p;
  }
  if (p != e && *p == '.') {
    T scale = static_cast<T>(0.1);
    ++p;
    while (p != e && !isSeparator(*p) && !isExponentMark(*p)) {
      value = value + static_cast<T>(digitValue(*p)) * scale;
      scale = scale * static_cast<T>(0.1);
      ++p;
    }
  }
  if (p != e && isExponentMark(*p)) {
    ++p;
    const bool negativeExponent = skipSign(p, e);
    int n = 0;
    while (p != e && !isSeparator(*p)) {
      n = saturatedStep(n, digitValue(*p));
      ++p;
    }
    T power = powerOfTen<T>(n);
    if (negativeExponent) power = 1 / power;
    // 0 times an overflowed power, or an overflowed mantissa times a vanished
    // one, is no number: both read as 0.
    if (value != 0) value = value * power;
    if (std::isnan(value)) value = 0;
  }
  // A sum too large for T is the largest finite value.
  if (std::isinf(value)) value = std::numeric_limits<T>::max();
  out = negative ? -value : value;
  return p;
}

}  // namespace

const char* lenientFloat(const char* p, const char* e, float& out) { return digitByDigit(p, e, out); }

const char* lenientDouble(const char* p, const char* e, double& out) {
  return digitByDigit(p, e, out);
}

const char* lenientInt(const char* p, const char* e, int& out) {
  const bool negative = skipSign(p, e);
  // The magnitude, held at the largest one the sign allows.
  const std::int64_t limit = negative ? std::int64_t(INT_MAX) + 1 : std::int64_t(INT_MAX);
  std::int64_t value = 0;
  while (p != e && !isSeparator(*p) && *p != '.' && !isExponentMark(*p)) {
    value = value * 10 + digitValue(*p);
    if (value > limit) value = limit;
    ++p;
  }
  if (p != e && isExponentMark(*p)) {
    ++p;
    if (p != e && *p == '+') ++p;
    int n = 0;
    while (p != e && !isSeparator(*p)) {
      n = saturatedStep(n, digitValue(*p));
      ++p;
    }
    for (int i = 0; i < n && value != 0 && value < limit; ++i) {
      value *= 10;
      if (value > limit) value = limit;
    }
  } else if (p != e && *p == '.') {
    // The fraction of an int is dropped.
    while (p != e && !isSeparator(*p)) ++p;
  }
  out = static_cast<int>(negative ? -value : value);
  return p;
}

}  // namespace internal

ValueScanner::ValueScanner(const SFString& text)
    : begin_(text.data()), pos_(text.data()), end_(text.data() + text.size()) {
  pos_ = internal::skipSeparators(pos_, end_);
}

float ValueScanner::readFloat() {
  float value = 0;
  if (pos_ == end_) return value;
  pos_ = internal::skipSeparators(internal::scanReal(pos_, end_, value), end_);
  return value;
}

double ValueScanner::readDouble() {
  double value = 0;
  if (pos_ == end_) return value;
  pos_ = internal::skipSeparators(internal::scanReal(pos_, end_, value), end_);
  return value;
}

int ValueScanner::readInt() {
  int value = 0;
  if (pos_ == end_) return value;
  pos_ = internal::skipSeparators(internal::scanInt(pos_, end_, value), end_);
  return value;
}

}  // namespace Vorlan
