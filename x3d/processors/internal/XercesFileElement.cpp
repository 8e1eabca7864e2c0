/*
 * Looks up attributes by name or index directly in the parser's list, which it refers to rather
 * than copies, so an element must not outlive that list.
 */
#include <vorlan/x3d/processors/internal/XercesFileElement.h>

#include <vorlan/x3d/processors/internal/XercesText.h>

namespace Vorlan::X3D {

SFString XercesFileElement::getAttribute(int index) const {
  // The negative test comes first because the cast would turn -1 into a huge unsigned index.
  if (index < 0 || static_cast<XMLSize_t>(index) >= count_) return SFString();
  return xercesText::toUtf8(attributes_.getValue(static_cast<XMLSize_t>(index)));
}

XercesFileElement::XercesFileElement(const SFString& name, const xercesc::Attributes& attributes)
    : name_(name), attributes_(attributes), count_(attributes.getLength()) {
  for (XMLSize_t i = 0; i < count_ && i < cached; ++i) names_[i] = attributes.getQName(i);
}

int XercesFileElement::getIndexAttribute(const SFString& name) const {
  // Names of other fields mostly differ in their first letter.
  const auto first = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
  for (XMLSize_t i = 0; i < count_; ++i) {
    const XMLCh* attribute = nameAt(i);
    // From 0x80 on, a UTF-8 lead byte and a UTF-16 unit are not comparable, so such names go to
    // the full comparison.
    if (first < 0x80 && attribute[0] != first) continue;
    if (xercesText::equalsUtf8(attribute, name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Vorlan::X3D
