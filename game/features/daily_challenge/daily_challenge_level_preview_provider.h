// Pictures of the daily levels for the calendar's days and the image win screen. Three pictures stand for all
// days, so a picture is shared by the cells that show it and released when the last one lets it go.
#pragma once

#include <map>
#include <string>

#include "modules/dailychallenge/controller/daily_challenge_level_preview_provider.h"

namespace plumbay {

class DailyChallengeLevelPreviewProvider : public IDailyChallengeLevelPreviewProvider {
 public:
  static constexpr int PicturesCount = 3;
  static std::string PictureName(DateTime date);

  void GetCalendarDayLevelPreview(DateTime date, std::function<void(Ref<Sprite>)> onComplete) override;
  void GetWinScreenLevelPreview(DateTime date, std::function<void(Ref<Sprite>)> onComplete) override {
    GetCalendarDayLevelPreview(date, std::move(onComplete));
  }
  void UnloadSprite(DateTime date, const Ref<Image>& image) override;

  // How many holders the picture has; 0 once released.
  int Usages(const std::string& name) const;

 private:
  struct SpriteDescription {
    Ref<plumbay::Sprite> Sprite;
    int Usages = 0;
  };

  std::map<std::string, SpriteDescription> _spritesDescriptions;
};

}  // namespace plumbay
