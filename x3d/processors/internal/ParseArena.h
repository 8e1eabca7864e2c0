#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_PARSEARENA_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_PARSEARENA_H

#include <xercesc/framework/MemoryManager.hpp>

namespace Vorlan::X3D {

/// The memory of one parser: every block the parser takes is listed, and what
/// it never gave back (the parser leaks partial structures on some error paths)
/// is freed when the arena goes, after the parser.
class ParseArena : public xercesc::MemoryManager {
public:
  ParseArena();
  ParseArena(const ParseArena&) = delete;
  ParseArena& operator=(const ParseArena&) = delete;
  ~ParseArena() override;

  /// Exceptions may outlive the parser: their texts go to the global manager.
  xercesc::MemoryManager* getExceptionMemoryManager() override;
  void* allocate(XMLSize_t size) override;
  void deallocate(void* block) override;

private:
  // Keeps the blocks after it aligned as operator new aligns.
  struct alignas(16) Header {
    Header* previous;
    Header* next;
  };
  Header list_;
};

}  // namespace Vorlan::X3D

#endif
