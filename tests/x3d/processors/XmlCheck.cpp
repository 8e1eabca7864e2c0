/*
 * Parses an XML file with the Xerces-C SAX2 reader and reports whether it is well formed.
 * parseXmlFile sets up the library and a reader, and a Collector gets both the content and the
 * error callbacks of that one parse. Elements are recorded in the order of their start tags, and
 * only the first error text is kept. XmlElement's lookups then search the recorded attributes.
 */
#include "XmlCheck.h"

#include <memory>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

namespace vorlan_test {

namespace {

using namespace xercesc;

std::string utf8(const XMLCh* text) {
  if (!text) return std::string();
  // The byte count is passed on explicitly, so the string does not depend on a terminating zero.
  TranscodeToStr bytes(text, "UTF-8");
  return std::string(reinterpret_cast<const char*>(bytes.str()), bytes.length());
}

class Collector : public DefaultHandler {
public:
  explicit Collector(std::vector<XmlElement>* elements) : elements_(elements) {}

  void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname, const Attributes& attributes) override {
    if (elements_) {
      XmlElement element;
      element.name = utf8(qname);
      // In <a><b/></a>, a gets depth 0 and b depth 1; the end tags bring the counter back to 0.
      element.depth = depth_;
      for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
        element.attributes.emplace_back(utf8(attributes.getQName(i)), utf8(attributes.getValue(i)));
      elements_->push_back(std::move(element));
    }
    ++depth_;
  }
  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { --depth_; }
  void error(const SAXParseException& e) override { fail(e); }
  void fatalError(const SAXParseException& e) override { fail(e); }

  bool failed = false;
  std::string message;

private:
  void fail(const SAXParseException& e) {
    // Later errors are often consequences of the first, so they do not overwrite its message.
    if (!failed) message = utf8(e.getMessage()) + " at line " + std::to_string(e.getLineNumber());
    failed = true;
  }

  std::vector<XmlElement>* elements_;
  int depth_ = 0;
};

}  // namespace

// An attribute present with an empty value also gives ""; only has() tells the two cases apart.
std::string XmlElement::attribute(const std::string& attributeName) const {
  for (const auto& a : attributes)
    if (a.first == attributeName) return a.second;
  return std::string();
}

bool XmlElement::has(const std::string& attributeName) const {
  for (const auto& a : attributes)
    if (a.first == attributeName) return true;
  return false;
}

bool parseXmlFile(const std::string& path, std::vector<XmlElement>* elements, std::string* error) {
  XMLPlatformUtils::Initialize();
  // Old entries are dropped even if the parse then fails; after a failure the list holds the
  // elements reported up to that point.
  if (elements) elements->clear();
  bool ok = false;
  {
    // The enclosing block destroys the reader before Terminate, since Xerces objects must not
    // outlive the library.
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    // With validation off, a document without a grammar is not an error; only well-formedness
    // counts.
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    // A DOCTYPE naming an external DTD is accepted without fetching that DTD.
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    Collector collector(elements);
    reader->setContentHandler(&collector);
    reader->setErrorHandler(&collector);
    try {
      XMLCh* name = XMLString::transcode(path.c_str());
      LocalFileInputSource source(name);
      XMLString::release(&name);
      reader->parse(source);
      // The collector's handlers record errors instead of throwing, so a normal return from parse
      // does not yet mean success.
      ok = !collector.failed;
      if (error) *error = collector.message;
    } catch (...) {
      if (error) *error = "exception during the parse";
    }
  }
  // Xerces counts Initialize calls, so each needs its matching Terminate.
  XMLPlatformUtils::Terminate();
  return ok;
}

}  // namespace vorlan_test
