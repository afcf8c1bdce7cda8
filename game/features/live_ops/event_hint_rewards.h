// Hints that an event pays go into the game profile, a file of its own, while the event's progress that
// grants them goes into the preferences. So that a win pays once whatever ends the process, the hints are
// first noted beside that progress, as the count the profile held and what it is owed, and land in the same
// write. Only once that write is on disk are they paid into the profile, and only once the profile is on
// disk is the note dropped. A start that finds a note pays it if the profile still holds the count noted.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"

namespace plumbay {

class GameProfileManager;
class IDataProvider;

class EventHintRewards : public virtual Tracked {
 public:
  EventHintRewards(std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<GameProfileManager> profile);

  // Pays what a run that ended early left owed. At the start of a run.
  void Settle();
  // Notes the hints now, and pays them in a later frame.
  void Owe(int hints);

 private:
  struct Note;

  void Pay();
  // Adds what the note owes beyond what the profile holds unwritten already; drops the note once the profile
  // is on disk.
  void PayIntoProfile(const Note& note);
  std::optional<Note> ReadNote() const;

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<GameProfileManager> _profile;
  // Of the note's hints, those that the profile holds in memory only: its write failed.
  int _paidUnwritten = 0;
};

}  // namespace plumbay
