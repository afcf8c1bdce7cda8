#include <cstdlib>
#include <iostream>

#include "tools/content_builder/game_content.h"

int main(int argc, char** argv) {
  using namespace plumbay;
  if (argc != 3) {
    std::cerr << "Usage: plumbay-content SOURCE_FOLDER PACKAGE_FILE\n";
    return EXIT_FAILURE;
  }
  try {
    const Bytes package = GameContent::Read(argv[1]).BuildPackage();
    if (const std::error_code error = ReplaceFile(argv[2], package)) throw std::system_error(error, argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
