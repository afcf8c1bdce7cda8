// The smallest window of each shape, for trying a window manager out: a picture and a button that does
// nothing.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

template <class Root>
class TestWindowContent : public Root {
 public:
  static void Describe(TypeBuilder<TestWindowContent>& type) {
    type.template Base<Root>()
        .Field("buttonOk", &TestWindowContent::_buttonOk)
        .Field("image", &TestWindowContent::_image);
  }

  void SetImageSprite(const Ref<Sprite>& sprite) { _image->SetSprite(sprite); }

 private:
  Ref<Button> _buttonOk;
  Ref<Image> _image;
};

class Test1WindowView : public TestWindowContent<AbstractWindowView> {};

class Test1WindowController : public AbstractWindowController<Test1WindowView> {
 public:
  std::string ScreenId() const override { return {}; }
};

class Test1ViewViewController : public TestWindowContent<AbstractWindowViewController> {
 public:
  std::string ScreenId() const override { return {}; }
};

}  // namespace plumbay
