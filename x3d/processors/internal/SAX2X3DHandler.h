#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_SAX2X3DHANDLER_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_SAX2X3DHANDLER_H

#include <cstddef>
#include <string>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include <vorlan/core/ProcessHistory.h>
#include <vorlan/core/SFString.h>
#include <vorlan/x3d/processors/internal/NameTable.h>

namespace Vorlan {
class X3DAbstractNode;
}

namespace Vorlan::X3D {

class Creator;
class ExpansionBudget;
class X3DNode;

/// Builds an X3D scene graph from the parser's events, one node per element,
/// with the factory's nodes. Also the parser's entity resolver, which refuses
/// every external entity.
///
/// The handler owns the nodes of the document being read until the reader
/// takes the result (takeRoot) or releases them (releaseAll); it never keeps a
/// pointer to a graph it handed out or released.
class SAX2X3DHandler : public xercesc::DefaultHandler {
public:
  /// Deepest graph accepted (see XercesLoader::maxDepth).
  explicit SAX2X3DHandler(Creator* creator, int maxDepth);
  SAX2X3DHandler(const SAX2X3DHandler&) = delete;
  SAX2X3DHandler& operator=(const SAX2X3DHandler&) = delete;
  ~SAX2X3DHandler() override;

  /// What the prescan of a document's prolog found.
  struct Prolog {
    bool clean = true;           // read without any error or warning
    bool fatal = false;          // ended by a fatal error
    bool plainDoctype = true;    // no DOCTYPE, or one whose identifiers hold no '>'
                                 // and whose internal subset is empty
    int declarations = 0;        // markup declarations in the internal subset
    int elementDeclarations = 0;
  };

  /// Forgets everything of an earlier document (nodes still held are released).
  void reset();
  /// Prescan mode: the prolog is recorded (getProlog) and the declarations
  /// are passed to the budget, if one is set; nothing is built or logged.
  /// Starting it forgets the prolog of an earlier document.
  void setPrescan(bool prescan);
  const Prolog& getProlog() const { return prolog_; }
  /// The budget that learns the declarations in prescan mode (not owned).
  void setBudget(ExpansionBudget* budget) { budget_ = budget; }

  /// The node of the outermost element that became a node (null for none).
  X3DAbstractNode* getRoot() const { return root_; }
  /// Whether the parser reported a fatal error.
  bool hadFatalError() const { return fatal_; }
  /// Hands the root out (the handler forgets it) after releasing the nodes that
  /// no parent took.
  X3DAbstractNode* takeRoot();
  /// Releases every node built for the document, the root included.
  void releaseAll();

  void startDocument() override;
  void endDocument() override;
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) override;
  void error(const xercesc::SAXParseException& exception) override;
  void fatalError(const xercesc::SAXParseException& exception) override;
  void warning(const xercesc::SAXParseException& exception) override;
  void startDTD(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
  void endDTD() override;
  void comment(const XMLCh* const chars, const XMLSize_t length) override;
  void processingInstruction(const XMLCh* const target, const XMLCh* const data) override;
  void startEntity(const XMLCh* const name) override;
  void elementDecl(const XMLCh* name, const XMLCh* model) override;
  void attributeDecl(const XMLCh* eName, const XMLCh* aName, const XMLCh* type,
                     const XMLCh* mode, const XMLCh* value) override;
  void internalEntityDecl(const XMLCh* name, const XMLCh* value) override;
  void externalEntityDecl(const XMLCh* name, const XMLCh* publicId,
                          const XMLCh* systemId) override;
  void notationDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
  void unparsedEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId,
                          const XMLCh* notationName) override;
  xercesc::InputSource* resolveEntity(const XMLCh* publicId, const XMLCh* systemId) override;

private:
  // A DEF name: its node, whether the node's element is still open, and the
  // node's height once closed.
  struct DefEntry {
    X3DNode* node = nullptr;
    bool open = false;
    int height = 0;
  };
  // One open element: a node element or an X3D element, which its children see
  // through.
  struct Frame {
    X3DNode* node;
    bool isNode;
    int parentFrame;  // nearest node frame at or below this one, -1 for none
    int childHeight;  // height of the highest child attached so far
    int def;          // the DEF entry the element made, or -1
  };

  void startNode(const SFString& name, const xercesc::Attributes& attributes);
  void readMeta(const xercesc::Attributes& attributes);
  X3DNode* currentParent() const;
  int currentDepth() const { return nodeDepth_; }
  void attach(X3DNode* node, int height);
  void pushNode(X3DNode* node);
  void logError(const char* kind, const xercesc::SAXParseException& exception);
  void clearDocument();

  Creator* creator_;
  const int maxDepth_;
  bool prescan_ = false;
  Prolog prolog_;
  bool inDtd_ = false;
  ExpansionBudget* budget_ = nullptr;

  std::vector<Frame> frames_;
  int nodeDepth_ = 0;  // node frames open
  X3DAbstractNode* root_ = nullptr;
  std::vector<X3DNode*> created_;  // every node made for this document
  NameTable<DefEntry> defTable_;
  int skipDepth_ = 0;
  bool skippingUseChildren_ = false;
  int headDepth_ = 0;
  ProcessHistory gathered_;
  int gatheredEntries_ = 0;
  SFString dtdSystemId_;
  bool fatal_ = false;
  int errorsLogged_ = 0;
};

}  // namespace Vorlan::X3D

#endif
