#ifndef VORLAN_FUZZ_FUZZINPUT_H
#define VORLAN_FUZZ_FUZZINPUT_H

// What the fuzz targets share: the input goes to the library through a file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorlan_fuzz {

/// Writes the input into the named file; aborts when it cannot.
inline void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  if (std::fclose(file) != 0) std::abort();
}

}  // namespace vorlan_fuzz

#endif
