/*
 * Converts zero-terminated UTF-16 to UTF-8 and back, and compares texts across the two forms. Both
 * conversions to UTF-8 share one routine: a first pass measures the result and, when strict,
 * throws on an unpaired surrogate, then a second pass writes into a buffer of that length. The way
 * back decodes sequence by sequence and puts U+FFFD where a check fails.
 */
#include <vorlan/x3d/processors/internal/XercesText.h>

#include <cstring>

namespace Vorlan::X3D::xercesText {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHigh(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Reads one code point at text[i] and moves i past it; an unpaired surrogate
// gives `bad` (or throws when `strict`).
char32_t next(const XMLCh* text, std::size_t& i, bool strict) {
  char32_t c = text[i++];
  if (isHigh(c)) {
    // After a high surrogate at the very end this reads the terminating zero, which is no low
    // surrogate, so i stays on the terminator.
    char32_t low = text[i];
    if (isLow(low)) {
      ++i;
      // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
  } else if (!isLow(c)) {
    return c;
  }
  if (strict) throw TranscodeError();
  return replacement;
}

// Must agree with put() for every code point, since put() writes without a bounds check into a
// buffer sized by these lengths.
std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

char* put(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

SFString transcode(const XMLCh* text, bool strict) {
  SFString result;
  if (!text) return result;
  // Short ASCII texts (names, single values) are narrowed on the stack and
  // copied once.
  constexpr std::size_t shortText = 64;
  char narrow[shortText];
  std::size_t ascii = 0;
  while (ascii < shortText && text[ascii] && text[ascii] < 0x80) {
    narrow[ascii] = static_cast<char>(text[ascii]);
    ++ascii;
  }
  // A text of 64 or more ASCII units leaves the loop without seeing its terminator and takes the
  // general path below.
  if (ascii < shortText && !text[ascii]) return SFString(narrow, ascii);
  // First pass: the length of the UTF-8 form (the ASCII run is the common case).
  while (text[ascii] && text[ascii] < 0x80) ++ascii;
  std::size_t length = ascii;
  bool onlyAscii = text[ascii] == 0;
  if (!onlyAscii) {
    for (std::size_t i = ascii; text[i];) length += utf8Length(next(text, i, strict));
  }
  result.resize(length);
  char* out = result.data();
  for (std::size_t i = 0; i < ascii; ++i) out[i] = static_cast<char>(text[i]);
  if (!onlyAscii) {
    out += ascii;
    // Lenient even for strict callers: the measuring pass has already thrown if there was anything
    // to throw for.
    for (std::size_t i = ascii; text[i];) out = put(out, next(text, i, false));
  }
  return result;
}

}  // namespace

SFString toUtf8(const XMLCh* text) { return transcode(text, true); }

SFString toUtf8Lenient(const XMLCh* text) { return transcode(text, false); }

std::u16string fromUtf8(const std::string& text) {
  std::u16string result;
  // Enough for any input: one to three bytes give one unit, four give two, and a rejected byte
  // gives one.
  result.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char b = bytes[i];
    char32_t c;
    std::size_t extra;
    if (b < 0x80) {
      c = b;
      extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      result.push_back(static_cast<char16_t>(replacement));
      ++i;
      continue;
    }
    // i + extra is the index of the sequence's last byte. With E2 82 at the end of the text it
    // lies outside, so E2 gives one U+FFFD, and 82, read next as a lead byte, another.
    bool ok = i + extra < n || extra == 0;
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (bytes[i + k] & 0x3F);
    }
    // Catches values that fit the bit pattern but are no characters, such as F4 90 80 80, which
    // decodes to 0x110000.
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      result.push_back(static_cast<char16_t>(replacement));
      ++i;
      continue;
    }
    i += extra + 1;
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
      c -= 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(c));
    }
  }
  return result;
}

bool equalsUtf8(const XMLCh* text, const std::string& utf8) {
  if (!text) return utf8.empty();
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  // ASCII names compare unit by unit; anything else through the UTF-8 form.
  while (i < n && text[i] && text[i] < 0x80) {
    if (static_cast<unsigned char>(utf8[i]) != text[i]) return false;
    ++i;
  }
  if (i == n) return text[i] == 0;
  if (!text[i] || text[i] < 0x80) return false;
  // The prefix matched one unit to one byte, so i is the same position in both texts. The lenient
  // form keeps a comparison from throwing.
  return toUtf8Lenient(text + i) == utf8.substr(i);
}

}  // namespace Vorlan::X3D::xercesText
