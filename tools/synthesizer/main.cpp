/*
 * Turns a JSON sound recipe into a WAV file. The whole clip is built in memory before the output
 * is replaced, so a bad recipe leaves an existing file alone.
 */
#include <cstdlib>
#include <iostream>

#include "tools/synthesizer/sound_recipe.h"

int main(int argc, char** argv) {
  using namespace plumbay;
  if (argc != 3) {
    std::cerr << "Usage: plumbay-synthesize RECIPE_FILE WAV_FILE\n";
    return EXIT_FAILURE;
  }
  try {
    const std::optional<Bytes> text = ReadFile(argv[1]);
    if (!text) throw std::runtime_error("cannot be read");
    const Bytes wav =
        FromJsonText<SoundRecipe>(std::string(text->begin(), text->end())).Synthesize()->ToWav();
    // The handler prints only the recipe's path, so the output path travels in the exception.
    if (const std::error_code error = ReplaceFile(argv[2], wav)) throw std::system_error(error, argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << argv[1] << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
