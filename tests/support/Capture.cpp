/*
 * Swaps a stream's buffer for an in-memory one on construction and puts the old one back on
 * destruction, so nested captures of one stream must end in reverse order.
 */
#include "support/Capture.h"

#include <iostream>

#include <vorlan/core/X3DOfstream.h>

namespace vorlan_test {

StreamCapture::StreamCapture(std::ostream& stream)
    : stream_(stream), saved_(stream.std::ios::rdbuf(buffer_.rdbuf())) {}

StreamCapture::~StreamCapture() {
  stream_.std::ios::rdbuf(saved_);
  stream_.clear();
}

std::string StreamCapture::text() const { return buffer_.str(); }

// Text after the last newline is left out: "a\nb" gives just "a", while "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> StreamCapture::lines() const {
  std::vector<std::string> result;
  std::string all = buffer_.str();
  std::string::size_type start = 0, end;
  while ((end = all.find('\n', start)) != std::string::npos) {
    result.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

void StreamCapture::clear() { buffer_.str(std::string()); }

LogCapture::LogCapture() : StreamCapture(Vorlan::cx3d) {}

StdoutCapture::StdoutCapture() : StreamCapture(std::cout) {}

}  // namespace vorlan_test
