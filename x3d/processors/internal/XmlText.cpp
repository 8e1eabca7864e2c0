/*
 * Rewrites text so that an XML attribute can hold it. Each entry point first scans for the first
 * byte that needs work and leaves or copies the plain prefix as it is; only the rest goes through
 * the shared rewriting loop. Two switches steer that loop: whether markup characters become
 * entities, and whether tab and line breaks become character references or stay as they are.
 */
#include <vorlan/x3d/processors/internal/XmlText.h>

#include <cstdint>
#include <cstring>

namespace Vorlan::X3D::xmlText {

namespace {

const char replacement[] = "\xEF\xBF\xBD";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// Length of the valid UTF-8 sequence of an XML character starting at `p`
/// (0 when there is none); `end` bounds the read.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = *p;
  const std::size_t left = static_cast<std::size_t>(end - p);
  if (c < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && isContinuation(p[1]) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;                          // overlong
    if (c == 0xED && p[1] >= 0xA0) return 0;                         // surrogate
    if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) return 0;  // U+FFFE, U+FFFF
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
      return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;  // overlong
    if (c == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

bool needsWork(unsigned char c, bool escapeMarkup) {
  if (c < 0x20 || c >= 0x80) return true;
  return escapeMarkup && (c == '&' || c == '<' || c == '>' || c == '"');
}

/// The first byte from p on below 0x20 or above 0x7F, eight bytes at a time.
const unsigned char* skipPlainAscii(const unsigned char* p, const unsigned char* end) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t highs = 0x8080808080808080u;
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // A high bit marks a byte >= 0x80 or, for bytes below 0x80, one < 0x20.
    if ((word | ((word - 0x20 * ones) & ~word)) & highs) break;
    p += 8;
  }
  while (p < end && *p >= 0x20 && *p < 0x80) ++p;
  return p;
}

/// Rewrites [p, end) into out; see makeAttributeText.
bool rewrite(const unsigned char* p, const unsigned char* end, bool escapeMarkup, bool references,
             SFString& out) {
  bool replaced = false;
  while (p < end) {
    const unsigned char c = *p;
    if (c >= 0x80) {
      std::size_t length = sequenceLength(p, end);
      if (length == 0) {
        out += replacement;
        replaced = true;
        // Only one byte is dropped, so a valid character after a broken lead byte survives: E2 28
        // becomes U+FFFD and "(".
        ++p;
      } else {
        out.append(reinterpret_cast<const char*>(p), length);
        p += length;
      }
      continue;
    }
    ++p;
    if (c < 0x20) {
      if (c == '\t' || c == '\n' || c == '\r') {
        if (!references)
          out += static_cast<char>(c);
        else
          out += c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;";
      } else {
        out += replacement;
        replaced = true;
      }
      continue;
    }
    if (escapeMarkup) {
      // Each continue here goes on with the while loop, skipping the plain append below the
      // switch.
      switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        default: break;
      }
    }
    out += static_cast<char>(c);
  }
  return replaced;
}

}  // namespace

bool makeAttributeText(SFString& text, std::size_t from, bool escapeMarkup) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = begin + text.size();
  // A start beyond the end is clamped to the end, which leaves nothing to do.
  const unsigned char* p = begin + (from < text.size() ? from : text.size());
  // The fast skip does not stop at markup characters, so it may run only when those need no
  // escaping.
  if (!escapeMarkup) p = skipPlainAscii(p, end);
  while (p < end && !needsWork(*p, escapeMarkup)) ++p;
  if (p == end) return false;
  // The output can be longer than the input, so it is built apart. The text may be cut only after
  // that, because p and end point into its buffer. For "a<b" the prefix "a" stays and the tail is
  // "&lt;b".
  SFString tail;
  tail.reserve(static_cast<std::size_t>(end - p) + 16);
  bool replaced = rewrite(p, end, escapeMarkup, true, tail);
  text.resize(static_cast<std::size_t>(p - begin));
  text += tail;
  return replaced;
}

SFString storableText(const SFString& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = p + text.size();
  const unsigned char* q = p;
  while (q < end && !needsWork(*q, false)) ++q;
  if (q == end) return text;
  SFString out(text.data(), static_cast<std::size_t>(q - p));
  // Without references, tab, line feed and carriage return stay as single characters, and markup
  // is kept too.
  rewrite(q, end, false, false, out);
  return out;
}

void appendEscaped(SFString& out, const SFString& text) {
  // Taken before appending, so that what out already held, including its own quotes and tags, is
  // not escaped.
  const std::size_t from = out.size();
  out += text;
  makeAttributeText(out, from, true);
}

}  // namespace Vorlan::X3D::xmlText
