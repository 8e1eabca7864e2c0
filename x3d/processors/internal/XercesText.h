#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_XERCESTEXT_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_XERCESTEXT_H

// Conversions between the parser's UTF-16 texts and the library's UTF-8 bytes,
// without the parser's transcoding service (no buffers to release, no locale).

#include <stdexcept>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

#include <vorlan/core/SFString.h>

namespace Vorlan::X3D::xercesText {

/// A UTF-16 text that has no UTF-8 form (an unpaired surrogate).
class TranscodeError : public std::runtime_error {
public:
  TranscodeError() : std::runtime_error("unpaired surrogate in a UTF-16 text") {}
};

/// The UTF-8 form of a zero-terminated UTF-16 text (null gives ""). Throws
/// TranscodeError for an unpaired surrogate.
SFString toUtf8(const XMLCh* text);
/// The same, with U+FFFD in place of an unpaired surrogate (for messages).
SFString toUtf8Lenient(const XMLCh* text);

/// The UTF-16 form of a UTF-8 text; invalid bytes become U+FFFD.
std::u16string fromUtf8(const std::string& text);

/// Whether the text equals the ASCII literal.
inline bool equalsAscii(const XMLCh* text, const char* ascii) {
  if (!text) return *ascii == 0;
  while (*ascii && *text == static_cast<XMLCh>(static_cast<unsigned char>(*ascii))) {
    ++text;
    ++ascii;
  }
  return *ascii == 0 && *text == 0;
}

/// Whether the UTF-16 text equals the UTF-8 text.
bool equalsUtf8(const XMLCh* text, const std::string& utf8);

}  // namespace Vorlan::X3D::xercesText

#endif
