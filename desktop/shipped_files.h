// The build lists what it ships in a manifest. Checking that list at the start turns an incomplete copy of
// the game into one clear sentence, where it would otherwise be a blank picture or a failure in mid-level.
#pragma once

namespace plumbay {

// Those of the shipped folder. Throws StartError, naming the first file that is missing.
void CheckShippedFiles();

}  // namespace plumbay
