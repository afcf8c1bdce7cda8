// The pages of a paged popup (rewards, tutorial) and the dots under them. Pages sit side by side on one
// strip, so the strip's width is the page count times the page width; one paginator button walks forward to
// the last page and then back to the first.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace plumbay {

class Button;
class Image;
class LocalizedTextField;
class RectTransform;
class Text;

class LiveOpsSliderPage : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsSliderPage>& type);

  const Ref<RectTransform>& Rt() const { return _rt; }

 protected:
  Ref<RectTransform> _rt;
  Ref<Text> _description;
  Ref<LocalizedTextField> _localized;
  float _additionalHeight = 0;  // Canvas units below the description.
};

// Pages of type T made from templates that the derived viewer picks per index.
template <class T>
class LiveOpsPagesViewerBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPagesViewerBase>& type) {
    type.template Base<Behaviour>()
        .Field("slidesParent", &LiveOpsPagesViewerBase::_slidesParent)
        .OptionalField("offset", &LiveOpsPagesViewerBase::_offset);
  }

 protected:
  Ref<RectTransform> _slidesParent;
  float _offset = 32;  // Canvas units the strip is shorter than its parent.
};

class LiveOpsPaginator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPaginator>& type);

 private:
  Ref<Button> _paginatorButton;
  Ref<Image> _activeDot;
  std::vector<Ref<Image>> _inactiveDots;  // The first is the model of any extra dot.
  Color _activeColor = Color::White();
  Color _inactiveColor{1, 1, 1, 115.0F / 255};
};

}  // namespace plumbay
