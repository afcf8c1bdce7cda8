// The pages of a paged popup (rewards, tutorial) and the dots under them. Pages sit side by side on one
// strip, so the strip's width is the page count times the page width; one paginator button walks forward to
// the last page and then back to the first.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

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
  // Starts the localized text; the height is the description's, plus the room below it.
  virtual float ShowAndGetHeight();

 protected:
  Ref<RectTransform> _rt;
  Ref<Text> _description;
  Ref<LocalizedTextField> _localized;
  float _additionalHeight = 0;  // Canvas units below the description.
};

// Pages of type T made from templates that the derived viewer picks per index. A page whose template is
// missing is left out, so the strip holds only pages that exist.
template <class T>
class LiveOpsPagesViewerBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPagesViewerBase>& type) {
    type.template Base<Behaviour>()
        .Field("slidesParent", &LiveOpsPagesViewerBase::_slidesParent)
        .OptionalField("offset", &LiveOpsPagesViewerBase::_offset);
  }

  int PagesCount() const { return static_cast<int>(ActivePages.size()); }
  float Height() const { return _height; }
  float PageWidth() const { return _pageWidth; }

  virtual void ClearPages() {
    for (const Ref<T>& page : ActivePages) ClearPageAction(page);
    ActivePages.clear();
  }

  std::vector<Ref<T>> ActivePages;

 protected:
  virtual Ref<T> GetPageTemplate(int index) = 0;
  virtual float ShowAndGetPageHeight(T& page, int /*index*/) { return page.ShowAndGetHeight(); }
  virtual void ClearPageAction(const Ref<T>& page) {
    if (page) page->Owner().Destroy();
  }

  void PrepareViewer(int count, float pageWidth) {
    _count = std::max(count, 0);
    _pageWidth = pageWidth;
    ActivePages.clear();
    ActivePages.reserve(static_cast<std::size_t>(_count));
  }

  void CreatePages() {
    _height = 0;
    for (int index = 0; index < _count; ++index) {
      const Ref<T> model = GetPageTemplate(index);
      if (!model) continue;
      const Ref<T> page = Instantiate(model, &_slidesParent->Owner());
      const Ref<RectTransform> rect = page->Owner().template GetComponent<RectTransform>();
      if (!rect) {
        page->Owner().Destroy();
        continue;
      }
      rect->SetAnchors({{0, 0}, {0, 1}});
      rect->SetPivot({0, 0.5F});
      rect->SetAnchoredPosition({static_cast<float>(ActivePages.size()) * _pageWidth, 0});
      rect->SetSizeDelta({_pageWidth, 0});
      ActivePages.push_back(page);
      _height = std::max(_height, ShowAndGetPageHeight(*page, index));
    }
    _slidesParent->SetSizeDelta({static_cast<float>(ActivePages.size()) * _pageWidth, -_offset});
  }

  Ref<RectTransform> _slidesParent;
  float _offset = 32;  // Canvas units the strip is shorter than its parent.

 private:
  int _count = 0;
  float _pageWidth = 0;
  float _height = 0;
};

class LiveOpsPaginator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPaginator>& type);

  // At least one page; the dots show only for two or more.
  void Configure(int count);
  void Select(int index);

  Event<bool /*isForwardMove*/> OnPaginatorClick;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnButtonClick() { OnPaginatorClick(_isForwardMove); }

  Ref<Button> _paginatorButton;
  Ref<Image> _activeDot;
  std::vector<Ref<Image>> _inactiveDots;  // The first is the model of any extra dot.
  Color _activeColor = Color::White();
  Color _inactiveColor{1, 1, 1, 115.0F / 255};
  int _currentCount = 1;
  bool _isForwardMove = true;
};

}  // namespace plumbay
