#include "game/features/live_ops/event_hint_rewards.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/platform/preferences.h"
#include "game/data/profiles/game_profile_manager.h"
#include "modules/core/data/data_provider.h"

namespace plumbay {
namespace {

// "COUNT OWED": the profile's hints when the note was made, and the hints owed.
constexpr std::string_view NoteKey = "EventHintRewards.Owed";

}  // namespace

struct EventHintRewards::Note {
  int Held = 0;
  int Owed = 0;
};

EventHintRewards::EventHintRewards(std::shared_ptr<IDataProvider> dataProvider,
                                   std::shared_ptr<GameProfileManager> profile)
    : _dataProvider(std::move(dataProvider)), _profile(std::move(profile)) {}

std::optional<EventHintRewards::Note> EventHintRewards::ReadNote() const {
  const std::string text = _dataProvider->GetValue<std::string>(std::string(NoteKey));
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return std::nullopt;
  const std::optional<int> held = ParseNumber<int>(text.substr(0, space));
  const std::optional<int> owed = ParseNumber<int>(text.substr(space + 1));
  if (!held || !owed) return std::nullopt;
  return Note{*held, *owed};
}

void EventHintRewards::Settle() {
  const std::optional<Note> note = ReadNote();
  if (!note) return;
  // Any other count means that the profile was written with the hints, and perhaps some were used since.
  if (_profile->HintsCount() == note->Held) {
    PayIntoProfile(*note);
  } else {
    _dataProvider->Delete(std::string(NoteKey));
  }
}

void EventHintRewards::Owe(int hints) {
  if (hints == 0) return;
  const std::optional<Note> earlier = ReadNote();
  const Note note{earlier ? earlier->Held : _profile->HintsCount(), (earlier ? earlier->Owed : 0) + hints};
  _dataProvider->SetValue(std::string(NoteKey), Format("{0} {1}", note.Held, note.Owed));
  // By then the progress that granted them has been stored too, in this frame.
  MainThread::Post(Guarded(this, &EventHintRewards::Pay));
}

void EventHintRewards::Pay() {
  const std::optional<Note> note = ReadNote();
  if (!note) return;
  if (!Preferences::Save()) {
    Log::Error("The hints that an event pays wait until the preferences can be written");
    return;
  }
  PayIntoProfile(*note);
}

void EventHintRewards::PayIntoProfile(const Note& note) {
  _profile->SetHintsCount(_profile->HintsCount() + note.Owed - _paidUnwritten);
  if (!_profile->SaveDataNow()) {
    _paidUnwritten = note.Owed;
    return;
  }
  _paidUnwritten = 0;
  _dataProvider->Delete(std::string(NoteKey));
}

}  // namespace plumbay
