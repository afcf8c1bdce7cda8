// Supplies the rows of a tab's list: a pool per row template, keyed by the template's object type, that
// makes rows under the list's content on demand and never ahead.
#pragma once

#include <map>

#include "modules/awards/ui/scroller.h"

namespace plumbay {

class AwardsRowsPoolFactory : public IScrollerFactory {
 public:
  void InitializeFactory(IScrollerDataProvider* provider) override { _provider = provider; }
  void SetParent(Ref<RectTransform> parent) override { _parent = std::move(parent); }
  // Empty when the provider names no template for the index.
  Ref<AScrollerRowItem> GetItem(int index) override;
  void ReleaseItem(const Ref<AScrollerRowItem>& item) override;

 private:
  IScrollerDataProvider* _provider = nullptr;
  Ref<RectTransform> _parent;
  std::map<std::string, Pooling<AScrollerRowItem>, std::less<>> _objectPools;
};

}  // namespace plumbay
