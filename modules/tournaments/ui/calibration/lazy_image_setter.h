// Pictures that a window needs only while it is shown: set on showing, and unloaded again on hiding, so that
// the large ones stay out of memory while the window is closed.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

struct LazyImageSpriteSetter {
  LazyRef<Sprite> _sprite;
  Ref<Image> _image;

  static void Describe(TypeBuilder<LazyImageSpriteSetter>& type);
};

class LazyImageSetterController : public Behaviour {
 public:
  static void Describe(TypeBuilder<LazyImageSetterController>& type);

  void Show();
  void Hide();

 private:
  std::vector<LazyImageSpriteSetter> _lazyImages;
};

// One picture, for as long as the component lives. Another window's setter may unload the same picture when
// it hides, so one that went is loaded again when the component is next enabled.
class LazySpriteSetter : public Behaviour {
 public:
  static void Describe(TypeBuilder<LazySpriteSetter>& type);

 protected:
  void OnEnabled() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Load();

  LazyRef<Sprite> _sprite;
  Ref<Image> _image;
  Ref<Sprite> _loaded;
  bool _isStarted = false;
};

}  // namespace plumbay
