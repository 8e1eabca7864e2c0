#include <vorlan/x3d/nodes/AttributeText.h>

namespace Vorlan::X3D {

SFString escapeAttributeText(const SFString& text, char quote) {
  SFString escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += quote == '"' ? "&quot;" : "\""; break;
      case '\'': escaped += quote == '\'' ? "&apos;" : "'"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

SFString& appendAttribute(SFString& out, const SFString& name, const SFString& text,
                          AttributeStyle style) {
  const char quote = style == AttributeStyle::singleQuoted ? '\'' : '"';
  out += ' ';
  out += name;
  out += style == AttributeStyle::spaced ? " = " : "=";
  out += quote;
  out += escapeAttributeText(text, quote);
  out += quote;
  return out;
}

}  // namespace Vorlan::X3D
