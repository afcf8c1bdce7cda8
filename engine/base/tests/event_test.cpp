/*
 * Checks how an Event calls, adds and removes handlers, even in the middle of a raise, and how
 * events, guarded calls and Ref treat an owner that is gone. Hearer writes down each letter it
 * gets, as a capital in Upper and as it came in Lower, so its text shows which handlers ran and in
 * what order.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

struct Hearer : virtual Tracked {
  std::string heard;
  void Lower(char letter) { heard += letter; }
  void Upper(char letter) { heard += static_cast<char>(letter - 'a' + 'A'); }
};

TEST(Event, RemovesByOwnerAndMethodAndTwiceIsHarmless) {
  Event<char> event;
  Hearer first, second;
  event.Add(&first, &Hearer::Upper);
  event.Add(&first, &Hearer::Lower);
  event.Add(&second, &Hearer::Lower);
  event('a');
  event.Remove(&first, &Hearer::Lower);
  event.Remove(&first, &Hearer::Lower);
  event('b');
  // Handlers run in the order they were added, so 'a' is heard as "Aa". Only Upper is left for
  // 'b'.
  EXPECT_EQ(first.heard, "AaB");
  EXPECT_EQ(second.heard, "ab");
}

TEST(Event, ChangesMadeByAHandlerCountFromTheNextRaise) {
  Event<char> event;
  Hearer remover, neighbour;
  event.Add(&remover, [&](char letter) {
    event.RemoveAll(&remover);
    event.Remove(&neighbour, &Hearer::Lower);
    event.Add(&neighbour, &Hearer::Upper);
    remover.heard += letter;
  });
  event.Add(&neighbour, &Hearer::Lower);
  // Lower is removed during this raise but still hears 'a', and Upper, added during it, waits for
  // 'b'.
  event('a');
  event('b');
  EXPECT_EQ(remover.heard, "a");
  EXPECT_EQ(neighbour.heard, "aB");
}

TEST(Event, SkipsOwnersThatDiedAndSurvivesItsOwnDestruction) {
  auto event = std::make_unique<Event<char>>();
  auto doomed = std::make_unique<Hearer>();
  Hearer last;
  // Connected first, so it runs first and destroys both the next handler's owner and the event
  // while the raise is under way. The handler of last must still be called.
  const Connection killer = event->Connect([&](char) {
    doomed.reset();
    event.reset();
  });
  event->Add(doomed.get(), &Hearer::Lower);
  event->Add(&last, &Hearer::Lower);
  (*event)('a');
  EXPECT_EQ(last.heard, "a");
}

TEST(Event, AConnectionEndsWithItsScope) {
  Event<> event;
  {
    // Needs a name to live until the closing brace, where it disconnects.
    const Connection connection = event.Connect([] {});
    EXPECT_TRUE(event.HasHandlers());
  }
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
  // An optional lets the test end the owner's life while ref and guarded are still in scope.
  std::optional<Hearer> owner(std::in_place);
  const Ref ref(&*owner);
  const auto guarded = Guarded(&*owner, &Hearer::Lower);
  guarded('a');
  EXPECT_EQ(ref->heard, "a");
  owner.reset();
  // With its target gone, a guarded call passes quietly, whereas going through the Ref throws.
  guarded('b');
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Lower('c'), DeadReferenceError);
}

}  // namespace
}  // namespace plumbay
