/*
 * Looks up the module's texts through the game's localization controller and formats timers,
 * counters and stage numbers with them. Adding a set of texts registers a provider, refreshes the
 * kept texts and then raises the language event, in that order, so listeners already read the new
 * ones. The formatters use the kept texts and do no key lookup of their own. The controller is
 * fetched anew on each call and may be absent: lookups then give empty text and changes do
 * nothing.
 */
#include "modules/liveops/localization/live_ops_localization.h"

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/providers/additional_localization_provider.h"

namespace plumbay::LiveOpsLocalization {

namespace {

constexpr double MinutesPerDay = 1440;
constexpr double MinutesPerHour = 60;
constexpr std::string_view CounterFallback = "{0}{1}{2}";

// The one shared state, reached through Cached(). All texts start empty: the formatters replace an
// empty mask with a built-in one, but an empty timer unit just leaves the bare number.
struct Texts {
  std::string timeD, timeH, timeM, timeS;
  std::string counterMask, counterK, counterM, mapStageMask;
  Event<> languageChanged;
  Connection languageChange;
};

Texts& Cached() { return Global<Texts>(); }

Ref<LocalizationControllerBase> Controller() { return LocalizationControllerBase::Instance(); }

bool UseHindu() {
  const Ref<LocalizationControllerBase> controller = Controller();
  return controller && controller->UseHindu();
}

void UpdateTranslationsBanner() {
  Texts& texts = Cached();
  texts.timeD = GetTranslation(LiveOpsLKeys::liveops_active_timer_d);
  texts.timeH = GetTranslation(LiveOpsLKeys::liveops_active_timer_h);
  texts.timeM = GetTranslation(LiveOpsLKeys::liveops_active_timer_m);
  texts.timeS = GetTranslation(LiveOpsLKeys::liveops_active_timer_s);
  // The units are fixed once, here, so FormatTimer must put them in as they are and not fix them
  // again.
  if (IsArabic()) {
    for (std::string* unit : {&texts.timeD, &texts.timeH, &texts.timeM, &texts.timeS})
      *unit = FixArabic(*unit);
  }
}

void UpdateTranslationsEvent() {
  UpdateTranslationsBanner();
  Texts& texts = Cached();
  texts.counterMask = GetTranslation(LiveOpsLKeys::liveops_counter_mask);
  texts.counterK = GetTranslation(LiveOpsLKeys::liveops_counter_k);
  texts.counterM = GetTranslation(LiveOpsLKeys::liveops_counter_m);
  texts.mapStageMask = GetTranslation(LiveOpsLKeys::liveops_map_stage_mask);
  // Only the suffixes are fixed. The two masks are format strings and are kept as they come, with
  // their placeholders for TryFormat.
  if (IsArabic()) {
    texts.counterK = FixArabic(texts.counterK);
    texts.counterM = FixArabic(texts.counterM);
  }
}

// Runs at start and on each language change. While the group has no provider the kept texts stay
// as they are, but the event is raised all the same, so listeners must not take it as a sign that
// the module's texts have arrived.
void UpdateTranslationsWithCheck() {
  const Ref<LocalizationControllerBase> controller = Controller();
  if (controller && controller->HasProvider(ProviderType)) UpdateTranslationsEvent();
  Cached().languageChanged();
}

bool Add(const ILocalizationFiles& files, std::string_view name) {
  const Ref<LocalizationControllerBase> controller = Controller();
  if (!controller) return false;
  auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(std::string(ProviderType),
                                                                           std::string(name), files, 0);
  // The provider gets the controller's current language before the controller takes it in. Later
  // changes of language reach this code through the connection made in Initialize.
  provider->Initialize(controller->GetActual());
  return controller->TryAddAdditionalProvider(provider);
}

// Does not refresh the kept texts: they hold their last values until the next update.
void Remove(std::string_view name) {
  if (const Ref<LocalizationControllerBase> controller = Controller()) {
    if (controller->HasProvider(ProviderType, name)) controller->TryRemoveProvider(ProviderType, name);
  }
}

}  // namespace

void Initialize() {
  if (const Ref<LocalizationControllerBase> controller = Controller()) {
    // Without a controller nothing is connected, and the Add functions do not make up for it
    // later. Initialize therefore has to run once the controller exists.
    Cached().languageChange = controller->OnLanguageChange.Connect([] { UpdateTranslationsWithCheck(); });
  }
  UpdateTranslationsWithCheck();
}

void AddBannerLocalization(const ILocalizationFiles& files) {
  Add(files, BannerProvider);
  UpdateTranslationsBanner();
  Cached().languageChanged();
}

void AddEventLocalization(const ILocalizationFiles& files) {
  // The banner's set leaves before the full one joins, and the refresh comes last, so the kept
  // texts are read with the banner's set already gone.
  RemoveBannerLocalizationIfExists();
  Add(files, FullProvider);
  UpdateTranslationsEvent();
  Cached().languageChanged();
}

void RemoveBannerLocalizationIfExists() { Remove(BannerProvider); }
void RemoveEventLocalizationIfExists() { Remove(FullProvider); }

std::string GetTranslation(LiveOpsLKeys key) { return GetTranslation(NameOf(key)); }

std::string GetTranslationWithFix(LiveOpsLKeys key) { return GetTranslationWithFix(NameOf(key)); }

std::string GetTranslation(std::string_view key) {
  const Ref<LocalizationControllerBase> controller = Controller();
  return controller ? controller->GetValueByKey(key, ProviderType, true) : std::string();
}

// For text that is shown as it is. Text that is still to be formatted or fixed later should come
// from GetTranslation, or it would be fixed twice.
std::string GetTranslationWithFix(std::string_view key) {
  std::string text = GetTranslation(key);
  return IsArabic() ? FixArabic(text) : text;
}

std::string GetEventTitle(bool withFix) {
  return withFix ? GetTranslationWithFix(LiveOpsLKeys::liveops_title)
                 : GetTranslation(LiveOpsLKeys::liveops_title);
}

std::string FixArabic(std::string_view value) { return ArabicSupport::Fix(value, false, UseHindu()); }

bool IsArabic() {
  const Ref<LocalizationControllerBase> controller = Controller();
  return controller && controller->IsArabic();
}

void SetCurrentLanguage(std::string_view langCode) {
  if (const Ref<LocalizationControllerBase> controller = Controller()) controller->SetLanguage(langCode);
}

std::vector<std::string> GetCurrentLanguageAsList() {
  const Ref<LocalizationControllerBase> controller = Controller();
  return controller ? std::vector<std::string>{controller->GetActual()} : std::vector<std::string>();
}

std::vector<std::string> GetLanguageCodes() {
  const Ref<LocalizationControllerBase> controller = Controller();
  return controller ? controller->GetLanguagesListUnique() : std::vector<std::string>();
}

// Shows the two largest units and drops the rest without rounding: 25 h 59 min is 1559 minutes, at
// least 1440, and gives "1d 01h"; 45 seconds give "0m 45s". The test uses fractional minutes, so
// even -30 seconds (-0.5) gives an empty text.
std::string FormatTimer(TimeSpan dt) {
  const double total = dt.TotalMinutes();
  if (total < 0) return {};
  const Texts& texts = Cached();
  // A whole day or hour already counts in the larger unit: 60 minutes show as 1h 00m, not 0m 00s.
  int large = dt.Minutes(), small = dt.Seconds();
  const std::string* largeUnit = &texts.timeM;
  const std::string* smallUnit = &texts.timeS;
  if (total >= MinutesPerDay) {
    large = dt.Days(), small = dt.Hours(), largeUnit = &texts.timeD, smallUnit = &texts.timeH;
  } else if (total >= MinutesPerHour) {
    large = dt.Hours(), small = dt.Minutes(), largeUnit = &texts.timeH, smallUnit = &texts.timeM;
  }
  // Only the smaller number is padded to two digits. In Arabic the smaller pair is written first
  // and each unit precedes its number, so 1 h 30 min becomes m30 h1.
  if (!IsArabic()) return Format("{0}{1} {2:00}{3}", large, *largeUnit, small, *smallUnit);
  if (!UseHindu()) return Format("{0}{1:00} {2}{3}", *smallUnit, small, *largeUnit, large);
  // Only the numbers go through Fix, as the units were fixed when they were kept.
  return *smallUnit + ArabicSupport::Fix(Format("{0:00}", small)) + " " + *largeUnit +
         ArabicSupport::Fix(Format("{0}", large));
}

std::string FormatMapStageLocker(int next, int from) {
  const std::string& mask = Cached().mapStageMask;
  // The mask is downloaded text and may not format; the plain form below then stands in, such as
  // "2/5".
  if (FormatResult result = TryFormat(mask.empty() ? "{0}/{1}" : mask, next, from)) return result.Text;
  return Format("{0}/{1}", next, from);
}

// Cuts off instead of rounding: 1250 gives 1 and 250 / 100 = 2, so 1.2; 999999 gives 999.9 with
// the K suffix and never reaches 1000K. Values below 1000, negative ones included, come back
// whole.
CounterValues GetCounterValuesFormatted(std::int64_t value) {
  constexpr std::int64_t Thousand = 1000;
  constexpr std::int64_t Million = 1000000;
  if (value >= Thousand && value < Million) {
    return {value / Thousand, value % Thousand / 100, true, Cached().counterK};
  }
  if (value >= Million) return {value / Million, value % Million / 100000, true, Cached().counterM};
  return {value, 0, false, {}};
}

std::string FormatCounterWithFix(bool withPlus, std::int64_t value) {
  const CounterValues counter = GetCounterValuesFormatted(value);
  // A zero decimal is left out: 3000 shows as 3K, not 3.0K.
  const std::string number = counter.Shortened && counter.FirstDecimal != 0
                                 ? FormatNumber(counter.Number, counter.FirstDecimal)
                                 : Format("{0}", counter.Number);
  // The plus depends on withPlus alone, not on the value, so 0 can show as "+0".
  const std::string sign = withPlus ? "+" : "";
  const std::string suffix = counter.Shortened ? counter.Suffix : "";
  const std::string& mask = Cached().counterMask;
  if (FormatResult result = TryFormat(mask.empty() ? CounterFallback : mask, sign, number, suffix)) {
    return result.Text;
  }
  return Format(CounterFallback, sign, number, suffix);
}

// The second number is printed without padding, so it has to be a single digit of tenths: 1 and 2
// give "1.2", while five hundredths passed as 5 would read as five tenths.
std::string FormatNumber(std::int64_t first, std::int64_t second) {
  const Ref<LocalizationControllerBase> controller = Controller();
  const std::string separator =
      controller ? controller->Provider()->GetSeparator(SeparatorType::NumberDecimalSeparator) : ".";
  return Format("{0}{1}{2}", first, separator, second);
}

Event<>& LanguageChanged() { return Cached().languageChanged; }

}  // namespace plumbay::LiveOpsLocalization
