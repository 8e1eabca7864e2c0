// Writes the checkerboard texture of the sample scene with the library's Image:
// 128 x 128 pixels, 8 x 8 squares of orange and cream, framed by a dark border.
//
//   vorlan_make_texture [output.jpg]     (default: checker.jpg)
#include <iostream>

#include <GL/gl.h>

#include <vorlan/gl/Image.h>

int main(int argc, char** argv) {
  const char* output = argc > 1 ? argv[1] : "checker.jpg";
  const unsigned short size = 128, square = 16, border = 4;
  const unsigned char orange[3] = {235, 120, 30}, cream[3] = {250, 236, 205}, dark[3] = {60, 40, 30};
  Vorlan::Image image;
  if (!image.allocate(size, size, GL_RGB, GL_UNSIGNED_BYTE)) return 1;
  unsigned char* p = image.getData();
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const bool edge = row < border || column < border || row >= size - border || column >= size - border;
      const unsigned char* colour = edge ? dark : ((row / square + column / square) % 2 ? cream : orange);
      for (int k = 0; k < 3; ++k) *p++ = colour[k];
    }
  }
  if (!image.saveAs(output, 0.9f)) {
    std::cerr << "vorlan_make_texture: cannot write " << output << std::endl;
    return 1;
  }
  std::cout << "wrote " << output << " (" << size << " x " << size << ")" << std::endl;
  return 0;
}
