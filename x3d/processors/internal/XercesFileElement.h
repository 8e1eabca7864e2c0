#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_XERCESFILEELEMENT_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_XERCESFILEELEMENT_H

#include <xercesc/sax2/Attributes.hpp>

#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DFileElement.h>

namespace Vorlan::X3D {

class SAX2X3DHandler;

/// One element as the parser hands it to the handler: its name and the parser's
/// attribute list, valid only during the startElement call that made it. Texts
/// are handed out in UTF-8, converted when asked for.
class XercesFileElement : public X3DFileElement {
public:
  SFString getName() const override { return name_; }
  /// The attribute's value; "" for an index out of range.
  SFString getAttribute(int index) const override;
  /// The index of the attribute with that qualified name, or -1.
  int getIndexAttribute(const SFString& name) const override;

private:
  friend class SAX2X3DHandler;
  XercesFileElement(const SFString& name, const xercesc::Attributes& attributes);
  ~XercesFileElement() override = default;

  // The qualified name of attribute i.
  const XMLCh* nameAt(XMLSize_t i) const {
    return i < cached ? names_[i] : attributes_.getQName(i);
  }

  // A node asks for each of its fields by name: the names of the first
  // attributes are fetched from the parser once.
  static constexpr XMLSize_t cached = 8;

  const SFString& name_;
  const xercesc::Attributes& attributes_;
  XMLSize_t count_;
  const XMLCh* names_[cached];
};

}  // namespace Vorlan::X3D

#endif
