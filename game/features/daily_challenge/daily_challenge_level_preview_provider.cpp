/*
 * Serves preview sprites from a small reference-counted cache keyed by picture name. Each request
 * adds a usage and UnloadSprite takes one back, so the two calls must be paired for a sprite to
 * leave the cache.
 */
#include "game/features/daily_challenge/daily_challenge_level_preview_provider.h"

#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

std::string DailyChallengeLevelPreviewProvider::PictureName(DateTime date) {
  // Day 31 gives 31 % 3 = 1, so it shares a picture with days 1, 4 and 7.
  return Format("art/daily_challenge/level_preview{0}", date.Day() % PicturesCount);
}

void DailyChallengeLevelPreviewProvider::GetCalendarDayLevelPreview(
    DateTime date, std::function<void(Ref<Sprite>)> onComplete) {
  const std::string name = PictureName(date);
  auto [entry, added] = _spritesDescriptions.try_emplace(name);
  // Only the first holder loads; later requests for the same name reuse the entry.
  if (added) entry->second.Sprite = Assets::Load<Sprite>(name);
  ++entry->second.Usages;
  if (onComplete) onComplete(entry->second.Sprite);
}

void DailyChallengeLevelPreviewProvider::UnloadSprite(DateTime /*date*/, const Ref<Image>& image) {
  if (!image || !image->GetSprite()) return;
  // The entry is found by the sprite, not the date, so the image must still show it here.
  const auto entry = std::find_if(_spritesDescriptions.begin(), _spritesDescriptions.end(),
                                  [&](const auto& held) { return held.second.Sprite == image->GetSprite(); });
  if (entry == _spritesDescriptions.end()) return;
  if (--entry->second.Usages == 0) _spritesDescriptions.erase(entry);
}

int DailyChallengeLevelPreviewProvider::Usages(const std::string& name) const {
  const auto entry = _spritesDescriptions.find(name);
  return entry == _spritesDescriptions.end() ? 0 : entry->second.Usages;
}

}  // namespace plumbay
