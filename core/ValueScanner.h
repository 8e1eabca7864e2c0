#ifndef VORLAN_CORE_VALUESCANNER_H
#define VORLAN_CORE_VALUESCANNER_H

#include <vorlan/core/SFString.h>

namespace Vorlan {

/// Reads the numbers of one attribute text, front to back. A run of blanks,
/// tabs, newlines and commas separates two numbers. The reading is lenient and
/// never fails: inside a number, every character that is not part of the number
/// syntax counts as the digit 0 ("1x5" is 105), and every read of a number that is
/// not at the end moves past it and the separators after it. Numbers are read the
/// same whatever the global C or C++ locale is.
///
/// The text is not copied: it must outlive the scanner.
class ValueScanner {
public:
  /// Starts at the first number (skips leading separators).
  explicit ValueScanner(const SFString& text);
  ValueScanner(const SFString&&) = delete;

  /// True once every number has been read.
  bool end() const { return pos_ == end_; }
  /// Offset of the next unread character in the text.
  SFString::size_type position() const {
    return static_cast<SFString::size_type>(pos_ - begin_);
  }

  /// One float: sign, integer part, fraction after ".", exponent after "e" or
  /// "E". A well-formed number is correctly rounded; a number too large for a
  /// float gives the largest finite float of its sign, and 0 when the mantissa
  /// is 0 (never infinity or NaN).
  /// At the end: 0, without moving.
  float readFloat();
  /// readFloat in double precision.
  double readDouble();
  /// One int: sign, digits, then "e" or "E" and a power of ten ("1e2" is 100; a
  /// "-" in the exponent is the digit 0, so "1e-2" is also 100). The digits after
  /// a "." are skipped ("2.5" is 2). Values beyond the int range saturate.
  /// At the end: 0, without moving.
  int readInt();

private:
  const char* begin_;
  const char* pos_;
  const char* end_;
};

}  // namespace Vorlan

#endif
