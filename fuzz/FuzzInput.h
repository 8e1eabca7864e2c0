#ifndef VORLAN_FUZZ_FUZZINPUT_H
#define VORLAN_FUZZ_FUZZINPUT_H

// What the fuzz targets share: every input goes to the library through a file
// in a folder of its own, removed whole when the input is done.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace vorlan_fuzz {

/// Writes the input into the named file; aborts when it cannot.
inline void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  if (std::fclose(file) != 0) std::abort();
}

/// The folder of one input: made in the temporary directory, removed with
/// whatever it holds when the object goes (or by remove(), before a break
/// aborts the process).
class InputFolder {
public:
  InputFolder() {
    std::error_code error;
    std::string base = std::filesystem::temp_directory_path(error).string();
    if (error || base.empty()) base = "/tmp";
    std::string name = base + "/vorlan-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    path_ = name;
    current_ = this;
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;
  ~InputFolder() {
    remove();
    current_ = nullptr;
  }

  std::string file(const char* name) const { return path_ + "/" + name; }
  void remove() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  /// The folder of the input being run, or null.
  static InputFolder* current() { return current_; }

private:
  std::string path_;
  inline static InputFolder* current_ = nullptr;
};

}  // namespace vorlan_fuzz

#endif
