/*
 * Lays out the message rows that stand in for a list of awards, and runs the retry cycle for the
 * catalogue. Both rows share one sizing routine that measures a title and a description and places
 * them as a block. The retry row picks its state and texts when bound, may start a download
 * itself, and on success calls the action in its data so that the owner of the list rebuilds it.
 */
#include "modules/awards/ui/empty_rows.h"

#include "modules/awards/awards_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/core/application/application_utils.h"
#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

using awards::AwardsManager;

void CentralBlockRow::Describe(TypeBuilder<CentralBlockRow>& type) {
  type.Base<AScrollerRowItem>()
      .Field("title", &CentralBlockRow::_title)
      .Field("description", &CentralBlockRow::_description)
      .Field("centralBlock", &CentralBlockRow::_centralBlock)
      .Field("spaceBeforeText", &CentralBlockRow::_spaceBeforeText)
      .Field("spaceBetweenTexts", &CentralBlockRow::_spaceBetweenTexts)
      .Field("autoSizeYOffset", &CentralBlockRow::_autoSizeYOffset)
      .Field("manualSizePercent", &CentralBlockRow::_manualSizePercent)
      .Field("xOffset", &CentralBlockRow::_xOffset)
      .Field("manualSizeXPreferred", &CentralBlockRow::_manualSizeXPreferred);
}

// The size delta is relative to the parent's width. For a block stretched across a parent of 400,
// with an offset of 20 and a preferred width of 300, auto size gives -40 and a width of 360;
// manual size gives -100 and a width of 300. At 340 or less, manual size also falls back to the
// side offsets.
void CentralBlockRow::ConfigureCentralBlockWidth(bool isAutoSize) const {
  float widthDelta = -2 * _xOffset;
  const RectTransform* parent = Rectangle().Parent();
  const float width = parent ? parent->Width() : Rectangle().Width();
  if (!isAutoSize && width > _manualSizeXPreferred + 2 * _xOffset)
    widthDelta = -(width - _manualSizeXPreferred);
  _centralBlock->SetSizeDelta({widthDelta, _centralBlock->SizeDelta().y});
}

// Stacks the texts and returns the block's height. A title of 24, spaces of 12 and 8 and a
// description of 40 put the description at -44 and make the block 84 high.
float CentralBlockRow::ConfigureCentralBlockHeightAndPos() const {
  const float title = _title->PreferredHeight();
  _title->Rectangle().SetHeight(title);
  const float y = title + _spaceBeforeText + _spaceBetweenTexts;
  _description->Rectangle().SetAnchoredY(-y);
  const float description = _description->PreferredHeight();
  _description->Rectangle().SetHeight(description);
  const float height = y + description;
  _centralBlock->SetHeight(height);
  return height;
}

void CentralBlockRow::SizeRow(bool isAutoSize, float height) {
  // Texts that come from keys are filled when their components start; they are measured only after that.
  for (const Ref<Text>& text : {_title, _description}) {
    if (const auto localized = text->GetComponent<LocalizedTextComponent>()) localized->Start();
  }
  // The width has to be set before the heights are measured, since wrapped text grows taller in a
  // narrower block.
  ConfigureCentralBlockWidth(isAutoSize);
  const float block = ConfigureCentralBlockHeightAndPos();
  SetRt();
  if (isAutoSize) {
    _centralBlock->SetAnchoredY(-_autoSizeYOffset);
    // Auto size wraps the row around the block: a block of 84 with an offset of 20 gives a row of
    // 124.
    SetHeight(block + 2 * _autoSizeYOffset);
  } else {
    // The percent divides the free space as a fraction: in a row of 600 with a block of 200, 0.4
    // puts the block 160 below the top, and 0.5 would centre it.
    _centralBlock->SetAnchoredY(-_manualSizePercent * (height - block));
    SetHeight(height);
  }
}

void EmptyRowView::Describe(TypeBuilder<EmptyRowView>& type) { type.Base<CentralBlockRow>(); }

void RetryRowView::Describe(TypeBuilder<RetryRowView>& type) {
  type.Base<CentralBlockRow>()
      .Field("retryContent", &RetryRowView::_retryContent)
      .Field("loaderContent", &RetryRowView::_loaderContent)
      .OptionalField("titleLocalizationComponent", &RetryRowView::_titleLocalizationComponent)
      .OptionalField("descriptionLocalizationComponent", &RetryRowView::_descriptionLocalizationComponent)
      .Field("retryButton", &RetryRowView::_retryButton);
}

// Connects once for each row object and not in SetupView, which runs at each fill and would add
// further handlers.
void RetryRowView::OnCreated() {
  _retryButton->Clicked.Add(this, &RetryRowView::OnRetryButtonClick);
  if (const Ref<AwardsManager> manager = AwardsManager::Instance(); manager && manager->AwardsMetaManager()) {
    _catalogueUpdates = manager->AwardsMetaManager()->OnUpdated.Connect(
        Guarded(this, [this](bool success) { OnCatalogueUpdated(success); }));
  }
}

void RetryRowView::OnDestroyed() {
  _retryButton->Clicked.Remove(this, &RetryRowView::OnRetryButtonClick);
  _catalogueUpdates = {};
}

// Offline and Error show the same retry content; only Loading swaps in the loader.
void RetryRowView::SetViewState(RetryRowState state) {
  if (state == _state) return;
  _state = state;
  _retryContent->Owner().SetActive(state != RetryRowState::Loading);
  _loaderContent->Owner().SetActive(state == RetryRowState::Loading);
}

// Needs the manager and its meta manager, which are used unchecked. Being offline outranks a
// running request, and Loading also requires that the catalogue is not yet downloaded.
void RetryRowView::SetupView(const RetryRowData& data) {
  _retryRowData = data;
  const Ref<AwardsManager> manager = AwardsManager::Instance();
  const bool offline = !ApplicationUtils::IsInternetConnection();
  const bool requesting = manager->AwardsMetaManager()->IsUpdating();
  RetryRowState state = RetryRowState::Error;
  if (offline) {
    state = RetryRowState::Offline;
  } else if (requesting && !manager->IsCatalogDownloaded()) {
    state = RetryRowState::Loading;
  }
  _title->SetText(manager->GetLocalizedRetryTitle(offline));
  _description->SetText(manager->GetLocalizedRetryDescription(offline));
  if (_titleLocalizationComponent) _titleLocalizationComponent->Start();
  if (_descriptionLocalizationComponent) _descriptionLocalizationComponent->Start();
  SizeRow(data.IsAutoSize, data.Height);
  SetViewState(state);
  // Binding the row is enough to start a download, without a tap. No request is made offline, and
  // a running one is not doubled.
  if (!offline && !requesting) {
    manager->AwardsMetaManager()->UpdateAwardsCatalog();
    manager->ShowChallengesAwardsRetry();
  }
}

// A failure keeps the row and changes only its state; a success hands over to the rebuild action.
void RetryRowView::OnCatalogueUpdated(bool success) {
  if (!success) {
    SetViewState(ApplicationUtils::IsInternetConnection() ? RetryRowState::Error : RetryRowState::Offline);
  } else if (_retryRowData && _retryRowData->UpdateScrollAction) {
    // The tab rebuilds, and may release this row meanwhile.
    const auto rebuild = _retryRowData->UpdateScrollAction;
    rebuild();
  }
}

void RetryRowView::OnRetryButtonClick() {
  const Ref<AwardsManager> manager = AwardsManager::Instance();
  // A tap during a running update is dropped whole, without sound or rebuild.
  if (!manager || manager->AwardsMetaManager()->IsUpdating()) return;
  if (!manager->IsCatalogDownloaded()) {
    manager->AwardsMetaManager()->UpdateAwardsCatalog();
    manager->ShowChallengesAwardsRetry();
    awards::Analytics::Action(awards::AwardsActions::retry);
  }
  if (manager->Sounds()) manager->Sounds()->SoundRequest(awards::AwardsSoundPlacements::click);
  if (_retryRowData && _retryRowData->UpdateScrollAction) {
    // Called through a copy, because the rebuild may fill this row again, and SetupView would then
    // overwrite the stored action while it runs.
    const auto rebuild = _retryRowData->UpdateScrollAction;
    rebuild();
  }
}

}  // namespace plumbay
