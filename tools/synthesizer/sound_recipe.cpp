/*
 * Renders a recipe to 16-bit mono audio. Each note is struck once per partial, and all the strikes
 * are summed into one floating-point mix that grows as needed. Only the finished mix is scaled, so
 * volumes matter relative to each other and Peak alone sets the final level.
 */
#include "tools/synthesizer/sound_recipe.h"

#include <numbers>

namespace plumbay {
namespace {

constexpr int SampleRate = 48000;
constexpr double GlideSeconds = 0.012;
constexpr double DecayPerRing = 5;  // Down to e^-5; a straight fade takes away the rest.

// Higher partials die sooner, as those of a wooden bar do.
void AddPartial(std::vector<double>& mix, const RecipeNote& note, double multiple, double volume) {
  // A negative start plays from 0. A ring of zero or less gives no samples, so the loop never
  // divides by it.
  const auto start = static_cast<size_t>(std::max(note.At, 0.0) * SampleRate);
  const auto count = static_cast<size_t>(std::max(note.Ring, 0.0) * SampleRate);
  mix.resize(std::max(mix.size(), start + count));
  // Summed step by step because the pitch glides: sin(2 * pi * hertz * time) would bend wrongly
  // while hertz changes.
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / SampleRate, age = time / note.Ring;
    // Half a cosine rises from 0 to 1 without a click; an attack of 0.004 is at one half after
    // 0.002 s. With a zero attack the division is never reached.
    const double onset = time < note.Attack ? (1 - std::cos(std::numbers::pi * time / note.Attack)) / 2 : 1;
    // A partial at multiple 4 decays towards e^-10 where the fundamental reaches e^-5.
    const double decay = std::exp(-DecayPerRing * std::sqrt(multiple) * age) * (1 - age);
    mix[start + i] += note.Volume * volume * onset * decay * std::sin(phase);
    // With a Glide of 2 the pitch starts doubled and is down to about 1.37 times after 12 ms.
    const double hertz = note.Hertz * multiple * std::lerp(1.0, note.Glide, std::exp(-time / GlideSeconds));
    phase += 2 * std::numbers::pi * hertz / SampleRate;
  }
}

}  // namespace

void RecipeNote::Describe(TypeBuilder<RecipeNote>& type) {
  type.Field("at", &RecipeNote::At)
      .Field("hertz", &RecipeNote::Hertz)
      .Field("volume", &RecipeNote::Volume)
      .Field("attack", &RecipeNote::Attack)
      .Field("ring", &RecipeNote::Ring)
      .Field("glide", &RecipeNote::Glide);
}

void SoundRecipe::Describe(TypeBuilder<SoundRecipe>& type) {
  type.Field("peak", &SoundRecipe::Peak)
      .Field("partials", &SoundRecipe::Partials)
      .Field("notes", &SoundRecipe::Notes);
}

std::unique_ptr<AudioClip> SoundRecipe::Synthesize() const {
  std::vector<double> mix;
  for (const RecipeNote& note : Notes) {
    for (const Vector2 partial : Partials) AddPartial(mix, note, partial.x, partial.y);
  }
  double loudest = 0;
  for (const double value : mix) loudest = std::max(loudest, std::abs(value));
  // Also catches an empty mix, and keeps the division below from being by zero.
  if (loudest == 0) throw std::runtime_error("the recipe makes no sound");

  // A Peak of 0.5 puts the loudest sample near 16384. The clamp to 1 keeps every rounded value
  // within int16_t.
  const double gain = std::clamp(Peak, 0.0, 1.0) * INT16_MAX / loudest;
  std::vector<int16_t> samples;
  samples.reserve(mix.size());
  for (const double value : mix) samples.push_back(static_cast<int16_t>(std::lround(value * gain)));
  return std::make_unique<AudioClip>(std::move(samples), 1, SampleRate);
}

}  // namespace plumbay
