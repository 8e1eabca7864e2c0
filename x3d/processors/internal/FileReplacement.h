#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_FILEREPLACEMENT_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_FILEREPLACEMENT_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace Vorlan::X3D {

/// Writes a file so that it appears whole or not at all: the text goes to a
/// temporary file in the target's directory, which commit() renames over the
/// target. A replaced file keeps its permission bits. A target that exists and
/// is no regular file (a device, a pipe) is written directly. A symbolic link
/// is written through. Whatever is not committed is removed.
class FileReplacement {
public:
  explicit FileReplacement(const std::string& target);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  /// False when no file could be created.
  bool isOpen() const { return stream_ != nullptr; }
  void write(const char* data, std::size_t size);
  void write(const std::string& text) { write(text.data(), text.size()); }
  void put(char c);
  /// Closes and puts the file in place; false when any write, the close or the
  /// rename failed (the target is then as it was).
  bool commit();

private:
  void discard();

  std::string target_;
  std::string temporary_;  // empty when writing directly
  std::FILE* stream_ = nullptr;
};

}  // namespace Vorlan::X3D

#endif
