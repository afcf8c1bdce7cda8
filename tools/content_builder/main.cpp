#include <cstdlib>
#include <iostream>

#include "tools/content_builder/game_content.h"

int main(int argc, char** argv) {
  using namespace plumbay;
  if (argc != 3 && argc != 4) {
    std::cerr << "Usage: plumbay-content SOURCE_FOLDER PACKAGE_FILE [EVENT_SEQUENCE]\n"
                 "  With an event's sequence, the package is that event's levels pack.\n";
    return EXIT_FAILURE;
  }
  try {
    const GameContent content = GameContent::Read(argv[1]);
    Bytes package;
    if (argc == 4) {
      const std::optional<Bytes> sequence = ReadFile(argv[3]);
      if (!sequence) throw ContentError(std::string(argv[3]) + ": cannot be read");
      package = content.BuildEventPackage(AsText(*sequence));
    } else {
      package = content.BuildPackage();
    }
    if (const std::error_code error = ReplaceFile(argv[2], package)) throw std::system_error(error, argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
