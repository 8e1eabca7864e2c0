#include <vorlan/x3d/processors/internal/XercesFileElement.h>

#include <vorlan/x3d/processors/internal/XercesText.h>

namespace Vorlan::X3D {

SFString XercesFileElement::getAttribute(int index) const {
  if (index < 0 || static_cast<XMLSize_t>(index) >= attributes_.getLength()) return SFString();
  return xercesText::toUtf8(attributes_.getValue(static_cast<XMLSize_t>(index)));
}

int XercesFileElement::getIndexAttribute(const SFString& name) const {
  const XMLSize_t count = attributes_.getLength();
  for (XMLSize_t i = 0; i < count; ++i)
    if (xercesText::equalsUtf8(attributes_.getQName(i), name)) return static_cast<int>(i);
  return -1;
}

}  // namespace Vorlan::X3D
