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
  XercesFileElement(const SFString& name, const xercesc::Attributes& attributes)
      : name_(name), attributes_(attributes) {}
  ~XercesFileElement() override = default;

  const SFString& name_;
  const xercesc::Attributes& attributes_;
};

}  // namespace Vorlan::X3D

#endif
