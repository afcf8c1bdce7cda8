// Archives and packages that a server could send to make the game unpack or list far more than it received,
// written piece by piece so that making one costs the test little memory.
#pragma once

#include <cstdint>

#include "engine/base/files.h"

namespace plumbay {

// `files` files of `bytesEach` zeros each, packed to about a thousandth of that.
Bytes ZipBomb(int files, uint64_t bytesEach);
// `files` empty files; past 65535 the archive takes the larger end record that such a count needs.
Bytes ZipOfEmptyFiles(int files);
// The package again, every resource compressed, with `spaces` spaces after its first resource's bytes and
// that length declared honestly, or with `Lying` the length of its bytes alone. Throws std::invalid_argument
// for what is no package.
enum class Declares { Honestly, Lying };
Bytes PackageBomb(ByteSpan package, uint64_t spaces, Declares declares = Declares::Honestly);

}  // namespace plumbay
