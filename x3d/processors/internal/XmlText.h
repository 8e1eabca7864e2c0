#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_XMLTEXT_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_XMLTEXT_H

#include <cstddef>

#include <vorlan/core/SFString.h>

namespace Vorlan::X3D::xmlText {

/// Makes `text`, from `from` on, safe inside a double-quoted XML attribute
/// value of a UTF-8 document, in place:
/// - with `escapeMarkup`, "&", "<", ">" and '"' become entities;
/// - tab, line feed and carriage return become character references, so that a
///   parser gives them back instead of blanks;
/// - what XML 1.0 cannot hold at all (other control characters, bytes that are
///   not UTF-8, U+FFFE, U+FFFF) becomes U+FFFD.
/// Returns true when something was replaced by U+FFFD. Text that needs nothing
/// is left untouched, without a copy.
bool makeAttributeText(SFString& text, std::size_t from, bool escapeMarkup);

/// `text` with only the U+FFFD replacements of makeAttributeText: the form a
/// name takes in a file once read back.
SFString storableText(const SFString& text);

/// Appends `text` escaped as a double-quoted attribute value; `text` is expected
/// to be storable already.
void appendEscaped(SFString& out, const SFString& text);

}  // namespace Vorlan::X3D::xmlText

#endif
