// Compares two pictures of the same size (the render bench's --screenshot before and after a change
// to the renderer) and prints how far apart they are. Exit 0 when the largest channel difference
// is within --tolerance, 1 when not, 2 when a file cannot be read or the sizes differ.

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/frontend/Picture.h"
#include "platform/frontend/PictureDifference.h"

int main(int argc, char** argv) {
  CLI::App cli{"racing-picture-diff: how far two pictures of the same size are apart"};
  std::string first;
  std::string second;
  int tolerance = 255;
  cli.add_option("first", first, "a PNG file")->required();
  cli.add_option("second", second, "a PNG file of the same size")->required();
  cli.add_option("--tolerance", tolerance, "largest channel difference still counted the same picture")->capture_default_str();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error) == 0 ? 0 : 2;
  }
  frontend::Picture a;
  frontend::Picture b;
  std::string error;
  if (!frontend::readPng(first, a, error) || !frontend::readPng(second, b, error)) {
    std::fprintf(stderr, "racing-picture-diff: %s\n", error.c_str());
    return 2;
  }
  const auto difference = frontend::compare(a, b);
  if (!difference) {
    std::fprintf(stderr, "racing-picture-diff: %dx%d and %dx%d differ in size\n", a.width, a.height, b.width, b.height);
    return 2;
  }
  std::printf("largest=%d mean=%.3f pixels_above_8=%.3f%%\n", difference->largest, difference->mean, difference->shareAbove8 * 100.0);
  return difference->largest <= tolerance ? 0 : 1;
}
