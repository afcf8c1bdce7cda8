// What a tab's list holds when there is nothing to list: one full-size row. The empty row says that the
// player has no award of the kind yet. The retry row says whether the device is offline or the server
// failed, shows a loader while the catalogue is on its way, asks for the catalogue by itself when shown
// online, offers a retry button, and has the tab rebuild itself once the catalogue has come.
#pragma once

#include <functional>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/awards/ui/scroller.h"

namespace plumbay {

class LocalizedFont;

// Without a height, the row takes the height that its texts need.
struct EmptyRowData {
  EmptyRowData() = default;
  explicit EmptyRowData(float height) : IsAutoSize(false), Height(height) {}

  bool IsAutoSize = true;
  float Height = 0;
};

struct RetryRowData {
  explicit RetryRowData(std::function<void()> updateScrollAction)
      : UpdateScrollAction(std::move(updateScrollAction)) {}
  RetryRowData(float height, std::function<void()> updateScrollAction)
      : UpdateScrollAction(std::move(updateScrollAction)), IsAutoSize(false), Height(height) {}

  std::function<void()> UpdateScrollAction;  // Rebuilds the tab.
  bool IsAutoSize = true;
  float Height = 0;
};

enum class RetryRowState { None, Loading, Error, Offline };

// The sizing that both rows share: a central block of title and description.
class CentralBlockRow : public AScrollerRowItem {
 public:
  static void Describe(TypeBuilder<CentralBlockRow>& type);

 protected:
  void SizeRow(bool isAutoSize, float height);

  Ref<Text> _title;
  Ref<Text> _description;
  Ref<RectTransform> _centralBlock;
  float _spaceBeforeText = 109;
  float _spaceBetweenTexts = 8;
  float _autoSizeYOffset = 72;
  float _manualSizePercent = 0.42f;  // Of the free height, above the block.
  float _xOffset = 16;
  float _manualSizeXPreferred = 295;

 private:
  void ConfigureCentralBlockWidth(bool isAutoSize) const;
  float ConfigureCentralBlockHeightAndPos() const;
};

class EmptyRowView : public CentralBlockRow {
 public:
  static void Describe(TypeBuilder<EmptyRowView>& type);

  void SetupView(const EmptyRowData& data) { SizeRow(data.IsAutoSize, data.Height); }
};

class RetryRowView : public CentralBlockRow {
 public:
  static void Describe(TypeBuilder<RetryRowView>& type);

  void SetupView(const RetryRowData& data);
  void SetViewState(RetryRowState state);
  RetryRowState State() const { return _state; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnCatalogueUpdated(bool success);
  void OnRetryButtonClick();

  Ref<RectTransform> _retryContent;
  Ref<RectTransform> _loaderContent;
  Ref<LocalizedFont> _titleLocalizationComponent;
  Ref<LocalizedFont> _descriptionLocalizationComponent;
  Ref<Button> _retryButton;
  std::optional<RetryRowData> _retryRowData;
  RetryRowState _state = RetryRowState::None;
  Connection _catalogueUpdates;
};

}  // namespace plumbay
