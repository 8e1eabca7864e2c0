#include <vorlan/x3d/nodes/AttributeText.h>

#include <cstring>

namespace Vorlan::X3D {

namespace {

/// The entity of a character that must be escaped inside `quote`, or null.
const char* entityOf(char c, char quote) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return quote == '"' ? "&quot;" : nullptr;
    case '\'': return quote == '\'' ? "&apos;" : nullptr;
    default: return nullptr;
  }
}

/// Appends text escaped for `quote`: runs without special characters are
/// copied whole, so long number lists cost one copy.
void appendEscaped(SFString& out, const SFString& text, char quote) {
  const char specials[] = {'&', '<', '>', quote, '\0'};
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    // strcspn stops at a zero byte too; such a byte is copied as it is.
    std::size_t run = std::strcspn(p, specials);
    if (run > static_cast<std::size_t>(end - p)) run = static_cast<std::size_t>(end - p);
    out.append(p, run);
    p += run;
    if (p == end) break;
    if (const char* entity = entityOf(*p, quote))
      out += entity;
    else
      out += *p;
    ++p;
  }
}

}  // namespace

SFString escapeAttributeText(const SFString& text, char quote) {
  SFString escaped;
  escaped.reserve(text.size());
  appendEscaped(escaped, text, quote);
  return escaped;
}

SFString& appendAttribute(SFString& out, const SFString& name, const SFString& text,
                          AttributeStyle style) {
  const char quote = style == AttributeStyle::singleQuoted ? '\'' : '"';
  out.reserve(out.size() + name.size() + text.size() + 6);
  out += ' ';
  out += name;
  out += style == AttributeStyle::spaced ? " = " : "=";
  out += quote;
  appendEscaped(out, text, quote);
  out += quote;
  return out;
}

}  // namespace Vorlan::X3D
