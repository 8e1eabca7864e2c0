#ifndef VORLAN_CORE_SFSTRING_H
#define VORLAN_CORE_SFSTRING_H

#include <functional>
#include <string>

namespace Vorlan {

/// The library's string: a byte string (no encoding assumed) with number
/// conversions and "/"-separated path operations. Adds no data to std::string.
class SFString : public std::string {
public:
  SFString() = default;
  /// A null pointer gives the empty text.
  SFString(const char* text) : std::string(text ? text : "") {}
  /// The bytes up to the first zero; a null pointer gives the empty text.
  SFString(const unsigned char* text)
      : SFString(reinterpret_cast<const char*>(text)) {}
  SFString(const char* text, size_type length) : std::string(text, length) {}
  SFString(const std::string& text) : std::string(text) {}
  SFString(std::string&& text) noexcept : std::string(std::move(text)) {}

  operator const char*() const { return c_str(); }

  // Conversions read the longest leading number in the "C" locale, after white
  // space; a text without one gives 0.
  int toInt() const;
  unsigned int toUint() const;
  float toFloat() const;
  double toDouble() const;

  // Decimal forms; floats and doubles in the general format with 6 significant
  // digits ("%.6g" in the "C" locale), whatever the global locale is.
  static SFString number(int value);
  static SFString number(unsigned int value);
  static SFString number(long value);
  static SFString number(unsigned long value);
  static SFString number(float value);
  static SFString number(double value);

  /// ASCII letters only; every other byte is kept.
  SFString upper() const;
  SFString lower() const;

  /// Directory part up to and including the last "/"; "./" when there is none.
  SFString getPath() const;
  /// Text after the last "/".
  SFString getFile() const;
  /// File part without its last extension.
  SFString getName() const;
  /// Text after the last "." of the whole text; the whole text when there is none.
  SFString getExtension() const;
};

/// Byte-wise ordering of zero-terminated texts, as strcmp orders them.
struct ltSFString {
  bool operator()(const SFString& a, const SFString& b) const;
};

}  // namespace Vorlan

template <>
struct std::hash<Vorlan::SFString> {
  std::size_t operator()(const Vorlan::SFString& s) const noexcept {
    return std::hash<std::string>()(s);
  }
};

#endif
