// Writes the JPEG fuzzer's seeds into a folder: small files of each kind that
// the reader meets (baseline, progressive, grey, CMYK, arithmetic-coded, with
// restart markers, truncated) and the hostile shapes that it must refuse.
//   vorlan_jpeg_seeds FOLDER

#include <cstdio>
#include <string>

#include "JpegFiles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorlan_jpeg_seeds FOLDER\n");
    return 2;
  }
  std::vector<vorlan_test::NamedJpeg> files = vorlan_test::seedJpegs();
  for (vorlan_test::NamedJpeg& hostile : vorlan_test::hostileJpegs()) files.push_back(std::move(hostile));
  for (const vorlan_test::NamedJpeg& f : files) {
    const std::string path = std::string(argv[1]) + "/" + f.name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || f.bytes.empty() || std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) != f.bytes.size()) {
      std::fprintf(stderr, "vorlan_jpeg_seeds: cannot write %s\n", path.c_str());
      if (out) std::fclose(out);
      return 1;
    }
    if (std::fclose(out) != 0) return 1;
  }
  return 0;
}
