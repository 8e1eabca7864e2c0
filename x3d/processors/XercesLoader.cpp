#include <vorlan/x3d/processors/XercesLoader.h>

#include <cerrno>
#include <new>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/processors/internal/SAX2X3DHandler.h>
#include <vorlan/x3d/processors/internal/WorkingDirectory.h>
#include <vorlan/x3d/processors/internal/XercesText.h>

namespace Vorlan::X3D {

X3DXmlLoader::~X3DXmlLoader() = default;

namespace {

using xercesc::XMLUni;

// Entity expansions a document may make. X3D files hardly use entities of their
// own; the bound keeps an expansion bomb short (each expansion costs a reader).
constexpr XMLSize_t entityExpansionLimit = 10000;

/// Reads a local file by its name, opened anew for each stream; never a URL.
class LocalFileStream : public xercesc::BinInputStream {
public:
  explicit LocalFileStream(int fd) : fd_(fd) {}
  LocalFileStream(const LocalFileStream&) = delete;
  LocalFileStream& operator=(const LocalFileStream&) = delete;
  ~LocalFileStream() override { close(fd_); }

  XMLFilePos curPos() const override { return position_; }
  XMLSize_t readBytes(XMLByte* const buffer, const XMLSize_t size) override {
    while (true) {
      ssize_t got = read(fd_, buffer, size);
      if (got >= 0) {
        position_ += static_cast<XMLFilePos>(got);
        return static_cast<XMLSize_t>(got);
      }
      if (errno != EINTR) return 0;
    }
  }
  const XMLCh* getContentType() const override { return nullptr; }

private:
  int fd_;
  XMLFilePos position_ = 0;
};

class LocalFileSource : public xercesc::InputSource {
public:
  explicit LocalFileSource(const std::string& name)
      : InputSource(reinterpret_cast<const XMLCh*>(xercesText::fromUtf8(name).c_str())),
        name_(name) {}

  xercesc::BinInputStream* makeStream() const override {
    int fd = open(name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return new LocalFileStream(fd);
  }

private:
  std::string name_;
};

bool canOpen(const std::string& name) {
  int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

void release(X3DAbstractNode* node) { MemReleaser::getInstance()->release(node, false); }

}  // namespace

class XercesLoader::Impl {
public:
  explicit Impl(Creator* creator) : handler(creator, XercesLoader::maxDepth) {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() { delete parser; }

  void setValidation(bool on) {
    parser->setFeature(XMLUni::fgSAX2CoreValidation, on);
    parser->setFeature(XMLUni::fgXercesDynamic, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
  }

  // Whether the document carries element declarations of its own (its internal
  // DTD subset): a grammar to validate against. Reads the prolog only.
  bool carriesGrammar(const xercesc::InputSource& source) {
    setValidation(false);
    handler.setPrescan(true);
    try {
      xercesc::XMLPScanToken token;
      if (parser->parseFirst(source, token)) parser->parseReset(token);
    } catch (...) {
      handler.setPrescan(false);
      throw;
    }
    handler.setPrescan(false);
    return handler.getElementDeclarationCount() > 0;
  }

  // Parses the file; false when an exception left the parse.
  bool parse(const std::string& file, bool validation) {
    try {
      LocalFileSource source(file);
      setValidation(validation && carriesGrammar(source));
      parser->parse(source);
      return true;
    } catch (const xercesText::TranscodeError&) {
      cx3d << "XercesLoader::load: unable to transcode a text to UTF-8!" << std::endl;
    } catch (...) {
      cx3d << "XercesLoader::load: unexpected Exception!" << std::endl;
    }
    return false;
  }

  SAX2X3DHandler handler;
  xercesc::SAX2XMLReader* parser = nullptr;
  std::unique_ptr<xercesc::SecurityManager> security;
};

XercesLoader::XercesLoader(Creator* creator)
    : X3DXmlLoader(creator), impl_(std::make_unique<Impl>(creator)) {
  try {
    xercesc::XMLPlatformUtils::Initialize();
  } catch (const xercesc::XMLException& exception) {
    cx3d << "XercesLoader::Error during initialization: "
         << xercesText::toUtf8Lenient(exception.getMessage()) << std::endl;
    return;
  } catch (...) {
    cx3d << "XercesLoader::Error during initialization: unexpected Exception!" << std::endl;
    return;
  }
  try {
    Impl& d = *impl_;
    d.parser = xercesc::XMLReaderFactory::createXMLReader();
    d.parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    d.parser->setFeature(XMLUni::fgXercesSchemaFullChecking, false);
    d.parser->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    // Nothing but the file itself is ever read.
    d.parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    d.parser->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, false);
    d.parser->setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
    d.setValidation(false);
    d.security = std::make_unique<xercesc::SecurityManager>();
    d.security->setEntityExpansionLimit(entityExpansionLimit);
    d.parser->setProperty(XMLUni::fgXercesSecurityManager, d.security.get());
    d.parser->setContentHandler(&d.handler);
    d.parser->setErrorHandler(&d.handler);
    d.parser->setDTDHandler(&d.handler);
    d.parser->setLexicalHandler(&d.handler);
    d.parser->setDeclarationHandler(&d.handler);
    d.parser->setEntityResolver(&d.handler);
  } catch (...) {
    cx3d << "XercesLoader::Error during initialization: unable to create the XML parser!"
         << std::endl;
    delete impl_->parser;
    impl_->parser = nullptr;
  }
}

XercesLoader::~XercesLoader() = default;

Scene* XercesLoader::load(const char* file, bool validation) const {
  Impl& d = *impl_;
  d.handler.reset();
  if (!d.parser) {
    cx3d << "XercesLoader::load: the XML parser is not available!" << std::endl;
    return nullptr;
  }
  const SFString name(file);
  WorkingDirectoryKeeper keeper;
  if (!keeper.saved()) {
    cx3d << "XercesLoader::load: unable to get current working directory!" << std::endl;
    return nullptr;
  }
  const SFString directory = name.getPath();
  if (chdir(directory.c_str()) != 0) {
    cx3d << "XercesLoader::load: unable to set the current working directory to " << directory
         << "!" << std::endl;
    return nullptr;
  }
  const SFString filePart = name.getFile();
  bool parsed = false;
  if (!canOpen(filePart))
    cx3d << "XercesLoader::load: unable to open the file " << name << "!" << std::endl;
  else
    parsed = d.parse(filePart, validation);
  if (!keeper.restore()) {
    cx3d << "XercesLoader::load: unable to set the current working directory to "
         << keeper.directory() << "!" << std::endl;
    d.handler.releaseAll();
    return nullptr;
  }
  if (!parsed || d.handler.hadFatalError()) {
    d.handler.releaseAll();
    return nullptr;
  }
  X3DAbstractNode* root = d.handler.takeRoot();
  auto* scene = dynamic_cast<Scene*>(root);
  if (!scene) {
    if (root) {
      cx3d << "XercesLoader::load: the root node of " << name << " is a " << root->getTypeName()
           << ", not a Scene!" << std::endl;
      release(root);
    } else {
      cx3d << "XercesLoader::load: " << name << " holds no Scene!" << std::endl;
    }
    return nullptr;
  }
  scene->setFileName(name);
  return scene;
}

}  // namespace Vorlan::X3D
