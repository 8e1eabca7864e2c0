#include <vorlan/x3d/processors/XercesLoader.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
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
#include <vorlan/x3d/processors/internal/DeferredLog.h>
#include <vorlan/x3d/processors/internal/ExpansionBudget.h>
#include <vorlan/x3d/processors/internal/ParameterEntities.h>
#include <vorlan/x3d/processors/internal/ParseArena.h>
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

// Expansion never makes a small file cost more than a large one.
constexpr std::size_t expansionBudget = XercesLoader::expansionBudget;

// Where the references cannot be measured: no expansion adds more text than the
// longest entity holds (nested references are expansions of their own), so this
// many expansions stay within the budget.
XMLSize_t expansionLimitFor(std::size_t longestEntity) {
  if (longestEntity == 0) return entityExpansionLimit;
  const std::size_t limit = std::max<std::size_t>(1, expansionBudget / longestEntity);
  return static_cast<XMLSize_t>(std::min<std::size_t>(limit, entityExpansionLimit));
}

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
  explicit Impl(Creator* creator)
      : handler(creator, XercesLoader::maxDepth), budget(expansionBudget) {
    handler.setBudget(&budget);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // A parser for one load, on its own arena: whatever the parser fails to give
  // back is freed with the arena. Null (with the message) when none can be made.
  struct Parser {
    ParseArena arena;  // before the reader: it outlives it
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
  };

  bool makeParser(Parser& parser) {
    try {
      parser.reader.reset(xercesc::XMLReaderFactory::createXMLReader(&parser.arena));
      xercesc::SAX2XMLReader& r = *parser.reader;
      r.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
      r.setFeature(XMLUni::fgXercesSchemaFullChecking, false);
      r.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
      // Nothing but the file itself is ever read.
      r.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
      r.setFeature(XMLUni::fgXercesUseCachedGrammarInParse, false);
      r.setFeature(XMLUni::fgXercesCacheGrammarFromParse, false);
      setValidation(r, false);
      r.setProperty(XMLUni::fgXercesSecurityManager, security.get());
      r.setContentHandler(&handler);
      r.setErrorHandler(&handler);
      r.setDTDHandler(&handler);
      r.setLexicalHandler(&handler);
      r.setDeclarationHandler(&handler);
      r.setEntityResolver(&handler);
      return true;
    } catch (...) {
      parser.reader.reset();
      cx3d << "XercesLoader::load: unable to create the XML parser!" << std::endl;
      return false;
    }
  }

  static void setValidation(xercesc::SAX2XMLReader& reader, bool on) {
    reader.setFeature(XMLUni::fgSAX2CoreValidation, on);
    reader.setFeature(XMLUni::fgXercesDynamic, false);
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader.setFeature(XMLUni::fgXercesSchema, false);
    reader.setFeature(XMLUni::fgXercesLoadSchema, false);
  }

  // Reads the prolog (the handler records it) and, when the document declares
  // general entities, the body too with every reference expanding to its
  // marker, so that the budget charges what the references expand to. The
  // reading proper may then make as many expansions as the parser allows.
  // A prescan that a fatal error ends may have left the references of a start
  // tag unseen (the parser's own bound among such errors): the document is
  // refused by that error, and the expansions before it are bounded by the
  // longest entity.
  const SAX2X3DHandler::Prolog& prescan(xercesc::SAX2XMLReader& reader,
                                        const xercesc::InputSource& source) {
    setValidation(reader, false);
    security->setEntityExpansionLimit(entityExpansionLimit);
    budget.startPrescan(&reader);
    budget.setExpansionLimit(entityExpansionLimit);
    reader.installAdvDocHandler(&budget);
    handler.setPrescan(true);
    try {
      xercesc::XMLPScanToken token;
      if (reader.parseFirst(source, token)) {
        bool more = true;
        while (more && budget.readsBody() && !budget.settled()) more = reader.parseNext(token);
        reader.parseReset(token);
      }
    } catch (...) {
      handler.setPrescan(false);
      reader.removeAdvDocHandler(&budget);
      budget.endPrescan();
      throw;
    }
    handler.setPrescan(false);
    reader.removeAdvDocHandler(&budget);
    const bool measured = budget.measured();
    budget.endPrescan();
    const SAX2X3DHandler::Prolog& prolog = handler.getProlog();
    security->setEntityExpansionLimit(measured && !prolog.fatal
                                          ? entityExpansionLimit
                                          : expansionLimitFor(budget.longestEntity()));
    return prolog;
  }

  // One parse of the file with the handler; false (with the message) when an
  // exception left it.
  bool parseWith(xercesc::SAX2XMLReader& reader, const xercesc::InputSource& source,
                 const SFString& name) {
    try {
      reader.parse(source);
      return true;
    } catch (const xercesText::TranscodeError&) {
      cx3d << "XercesLoader::load: unable to transcode a text to UTF-8!" << std::endl;
    } catch (const ExpansionRefused&) {
      cx3d << "XercesLoader::load: the attribute defaults declared in " << name
           << " add more than " << expansionBudget << " characters; the file is refused!"
           << std::endl;
    } catch (...) {
      cx3d << "XercesLoader::load: unexpected Exception!" << std::endl;
    }
    return false;
  }

  // Parses the file; false when no parser could be made or an exception left
  // the parse.
  //
  // A document without declarations of its own, read without validation, is
  // first read by the parser's well-formedness scanner, which keeps half as
  // many copies of each attribute value (large meshes). That scanner skips the
  // DOCTYPE without checking it and words some errors otherwise, so it only
  // reads documents whose prolog the full scanner read cleanly, and a document
  // it fails on is read again by the full scanner, whose lines alone reach the
  // log and standard output (where the process history read is listed). Both
  // give the same events for every document that the first reads.
  // The file is named as the caller named it in messages.
  bool parse(const std::string& file, const SFString& name, bool validation) {
    auto parser = std::make_unique<Parser>();
    if (!makeParser(*parser)) return false;
    LocalFileSource source(file);
    try {
      // The parser would expand them while it reads the internal subset.
      if (parameterEntityCharacters(source, expansionBudget) > expansionBudget) {
        cx3d << "XercesLoader::load: the parameter-entity references in " << name
             << " add more than " << expansionBudget << " characters; the file is refused!"
             << std::endl;
        return false;
      }
      const SAX2X3DHandler::Prolog& prolog = prescan(*parser->reader, source);
      if (budget.refused()) {
        cx3d << "XercesLoader::load: the entity references in " << name << " add more than "
             << expansionBudget << " characters; the file is refused!" << std::endl;
        return false;
      }
      const bool grammar = prolog.elementDeclarations > 0;
      if (prolog.clean && prolog.plainDoctype && prolog.declarations == 0) {
        if (parseLean(*parser->reader, source, name)) return true;
        handler.reset();
        parser.reset();  // its arena frees what the failed parse left
        parser = std::make_unique<Parser>();
        if (!makeParser(*parser)) return false;
      }
      setValidation(*parser->reader, validation && grammar);
      if (budget.chargesDefaults()) {
        budget.startReading();
        parser->reader->installAdvDocHandler(&budget);
      }
    } catch (const xercesText::TranscodeError&) {
      cx3d << "XercesLoader::load: unable to transcode a text to UTF-8!" << std::endl;
      return false;
    } catch (...) {
      cx3d << "XercesLoader::load: unexpected Exception!" << std::endl;
      return false;
    }
    return parseWith(*parser->reader, source, name);
  }

  // The reading by the well-formedness scanner: true when it read the document
  // through; what it writes to the log and to standard output is shown only
  // then.
  bool parseLean(xercesc::SAX2XMLReader& reader, const xercesc::InputSource& source,
                 const SFString& name) {
    DeferredLog deferred;
    reader.setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    if (!parseWith(reader, source, name) || handler.hadFatalError()) return false;
    deferred.commit();
    return true;
  }

  SAX2X3DHandler handler;
  ExpansionBudget budget;
  bool initialized = false;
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
  impl_->security = std::make_unique<xercesc::SecurityManager>();
  impl_->security->setEntityExpansionLimit(entityExpansionLimit);
  impl_->initialized = true;
}

XercesLoader::~XercesLoader() = default;

Scene* XercesLoader::load(const char* file, bool validation) const {
  Impl& d = *impl_;
  d.handler.reset();
  if (!d.initialized) {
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
  // Ends with "/" as getPath does; empty when it cannot be read.
  SFString absoluteDirectory(currentDirectory());
  if (!absoluteDirectory.empty() && absoluteDirectory.back() != '/') absoluteDirectory += '/';
  const SFString filePart = name.getFile();
  bool parsed = false;
  if (!canOpen(filePart))
    cx3d << "XercesLoader::load: unable to open the file " << name << "!" << std::endl;
  else
    parsed = d.parse(filePart, name, validation);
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
  scene->setDirectory(absoluteDirectory);
  return scene;
}

}  // namespace Vorlan::X3D
