// A sound written as a few struck notes; content/sounds/README.md describes the format.
#pragma once

#include "engine/audio/audio_clip.h"

namespace plumbay {

struct RecipeNote {
  static void Describe(TypeBuilder<RecipeNote>& type);

  double At = 0;  // Seconds, as are Attack and Ring.
  double Hertz = 440;
  double Volume = 1;
  double Attack = 0.004;
  double Ring = 0.5;  // Until it has died away.
  double Glide = 1;   // It starts at this multiple of its frequency and settles quickly.
};

struct SoundRecipe {
  static void Describe(TypeBuilder<SoundRecipe>& type);
  std::unique_ptr<AudioClip> Synthesize() const;

  double Peak = 0.5;
  std::vector<Vector2> Partials{{1, 1}};  // Each a multiple of the note's frequency and a volume.
  std::vector<RecipeNote> Notes;
};

}  // namespace plumbay
