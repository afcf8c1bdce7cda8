// A row of a recycled list. The list moves rows between indices instead of making new ones, so a row learns
// which entry it shows from Position each time its content is set.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

class ListItem : public UiComponent {
 public:
  static void Describe(TypeBuilder<ListItem>& type) { type.Base<UiComponent>(); }

  // The list index the row shows now.
  int Position() const { return _position; }
  void SetPosition(int position) { _position = position; }
  void EnableItem(bool enabled) { Owner().SetActive(enabled); }

 private:
  int _position = -1;
};

// What a recycled list shows: so many rows, made and filled on demand.
class IListViewAdapter {
 public:
  virtual ~IListViewAdapter() = default;
  virtual int Count() const = 0;
  virtual Ref<ListItem> CreateItem() = 0;
  virtual void SetItemContent(const Ref<ListItem>& item) = 0;
};

}  // namespace plumbay
