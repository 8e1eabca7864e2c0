#ifndef VORLAN_TESTS_SUPPORT_CAPTURE_H
#define VORLAN_TESTS_SUPPORT_CAPTURE_H

#include <iosfwd>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan_test {

/// Redirects a stream into a buffer for the capture's lifetime.
class StreamCapture {
public:
  explicit StreamCapture(std::ostream& stream);
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;
  ~StreamCapture();

  /// Everything written so far.
  std::string text() const;
  /// The complete lines written so far, without their line breaks.
  std::vector<std::string> lines() const;
  void clear();

private:
  std::ostringstream buffer_;  // before saved_: the constructor hands it to the stream
  std::ostream& stream_;
  std::streambuf* saved_;
};

/// Captures the lines written to the log stream cx3d.
class LogCapture : public StreamCapture {
public:
  LogCapture();
};

/// Captures what the library writes to standard output (std::cout).
class StdoutCapture : public StreamCapture {
public:
  StdoutCapture();
};

}  // namespace vorlan_test

#endif
