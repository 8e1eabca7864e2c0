#ifndef VORLAN_X3D_NODES_ATTRIBUTETEXT_H
#define VORLAN_X3D_NODES_ATTRIBUTETEXT_H

#include <vorlan/core/SFString.h>

namespace Vorlan::X3D {

/// How an attribute is written.
enum class AttributeStyle {
  plain,        ///< ` name="value"`
  spaced,       ///< ` name = "value"` (FillProperties, LineProperties)
  singleQuoted  ///< ` name='value'` (the url list, whose items are in double quotes)
};

/// The text with "&", "<", ">" and the quote character written as XML entities,
/// so that an XML parser reads the attribute value back as `text`.
SFString escapeAttributeText(const SFString& text, char quote);

/// Appends one blank and the attribute `name` with the value `text`, escaped
/// for the quote of the style, and returns `out`.
SFString& appendAttribute(SFString& out, const SFString& name, const SFString& text,
                          AttributeStyle style = AttributeStyle::plain);

}  // namespace Vorlan::X3D

#endif
