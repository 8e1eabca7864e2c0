// Checks the picture the rendering example made of the sample scene: a JPEG of
// the expected size whose corners show the background, and where each shape
// shows its colour in its part of the picture (the red sphere left, the green
// cone right, the blue cylinder behind, the checkerboard box in the middle, the
// grey floor below).
//
//   vorlan_render_check picture.jpg width height
#include <cstdlib>
#include <iostream>
#include <string>

#include <GL/gl.h>

#include <vorlan/gl/Image.h>

namespace {

struct RGB {
  int r, g, b;
};

bool red(const RGB& c) { return c.r > 90 && c.r > 3 * c.g && c.r > 3 * c.b; }
bool green(const RGB& c) { return c.g > 70 && c.g > 2 * c.r && c.g > c.b + 40; }
bool blue(const RGB& c) { return c.b > 90 && c.b > 2 * c.r && c.b > c.g + 40; }
bool orange(const RGB& c) { return c.r > 150 && c.g > 60 && c.g < c.r - 60 && c.b < c.g - 30; }
bool cream(const RGB& c) { return c.r > 170 && c.g > 150 && c.b > 110 && c.r - c.b > 25; }
bool grey(const RGB& c) {
  return c.r > 60 && std::abs(c.r - c.g) < 14 && std::abs(c.g - c.b) < 14 && c.b >= c.r - 4;
}
bool background(const RGB& c) {
  return std::abs(c.r - 41) < 14 && std::abs(c.g - 46) < 14 && std::abs(c.b - 56) < 14;
}

class Picture {
public:
  explicit Picture(const char* file) : image_(file) {}
  bool ok() const { return image_.isLoaded() && image_.getGLFormat() == GL_RGB; }
  int width() const { return image_.getWidth(); }
  int height() const { return image_.getHeight(); }
  /// (0, 0) is the bottom-left corner: the image's rows run bottom-up.
  RGB at(int x, int y) const {
    const unsigned char* p = image_.getData() + 3 * (static_cast<std::size_t>(y) * width() + x);
    return {p[0], p[1], p[2]};
  }
  /// Pixels of a kind inside [x0, x1) x [y0, y1), in fractions of the picture;
  /// `total` gets the number of pixels there.
  int count(bool (*kind)(const RGB&), double x0, double x1, double y0, double y1, int* total = nullptr) const {
    int n = 0, all = 0;
    for (int y = int(y0 * height()); y < int(y1 * height()); ++y)
      for (int x = int(x0 * width()); x < int(x1 * width()); ++x, ++all)
        if (kind(at(x, y))) ++n;
    if (total) *total = all;
    return n;
  }

private:
  Vorlan::Image image_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vorlan_render_check picture.jpg width height" << std::endl;
    return 2;
  }
  const Picture picture(argv[1]);
  if (!picture.ok()) {
    std::cerr << "cannot read the picture " << argv[1] << " as RGB" << std::endl;
    return 1;
  }
  if (picture.width() != std::atoi(argv[2]) || picture.height() != std::atoi(argv[3])) {
    std::cerr << "the picture is " << picture.width() << " x " << picture.height() << std::endl;
    return 1;
  }
  struct Expectation {
    const char* what;
    bool (*kind)(const RGB&);
    double x0, x1, y0, y1;
    double share;  // the smallest share of the region's pixels
  };
  // Regions in fractions of the picture, bottom-left origin.
  const Expectation expectations[] = {
      {"background in the top-left corner", background, 0.0, 0.1, 0.9, 1.0, 0.95},
      {"background in the top-right corner", background, 0.9, 1.0, 0.9, 1.0, 0.95},
      {"the red sphere on the left", red, 0.0, 0.4, 0.2, 0.8, 0.02},
      {"the green cone on the right", green, 0.6, 1.0, 0.2, 0.8, 0.02},
      {"the blue cylinder behind", blue, 0.4, 0.9, 0.3, 0.9, 0.01},
      {"orange squares on the box", orange, 0.35, 0.65, 0.3, 0.7, 0.02},
      {"cream squares on the box", cream, 0.35, 0.65, 0.3, 0.7, 0.02},
      {"the grey floor below", grey, 0.0, 1.0, 0.0, 0.3, 0.1},
  };
  int failures = 0;
  for (const Expectation& e : expectations) {
    int pixels = 0;
    const int found = picture.count(e.kind, e.x0, e.x1, e.y0, e.y1, &pixels);
    const bool ok = found >= e.share * pixels;
    std::cout << (ok ? "ok   " : "FAIL ") << e.what << ": " << found << " of " << pixels << " pixels"
              << std::endl;
    if (!ok) ++failures;
  }
  // No colour of the scene where it is not: the sphere never right, the cone never left.
  const int misplaced = picture.count(red, 0.55, 1.0, 0.0, 1.0) + picture.count(green, 0.0, 0.45, 0.0, 1.0);
  std::cout << (misplaced < 20 ? "ok   " : "FAIL ") << "misplaced red or green pixels: " << misplaced
            << std::endl;
  if (misplaced >= 20) ++failures;
  return failures ? 1 : 0;
}
