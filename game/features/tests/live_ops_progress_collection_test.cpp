/*
 * Tests the collection that keeps live-ops progress in a data provider. Each record has its own
 * key, built from its type and id, and a separate entry lists the records, so a new collection on
 * the same store can find them. The tests cover writing, reopening, deleting, and a list that
 * cannot be read.
 */
#include <gmock/gmock.h>

#include "game/features/live_ops/live_ops_adapters.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;

class LiveOpsProgressCollectionTest : public NativeServicesTest {
 protected:
  static LiveOpsEventProgress Event(std::string id) {
    LiveOpsEventProgress record;
    record.EventId = std::move(id);
    return record;
  }

  // The collections in a test share this store, so building another one acts like a later run.
  std::shared_ptr<IDataProvider> store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
};

TEST_F(LiveOpsProgressCollectionTest, RecordsAreFoundByTextOrNumberListedInOrderAndDeleted) {
  LiveOpsProgressCollection collection(store);
  collection.SetProgress(12, Event("first"));
  // The number 12 and the text "12" are the same id, so this replaces "first" but keeps its place
  // ahead of "spring".
  collection.SetProgress("12", Event("again"));
  collection.SetProgress("spring", Event("spring"));
  // The type is part of the key, so this record lies beside the event with id 12 and does not
  // replace it.
  collection.SetProgress(12, MapProgress{});
  EXPECT_THAT(collection.GetProgress<LiveOpsEventProgress>("12"),
              Pointee(Field(&LiveOpsEventProgress::EventId, "again")));
  EXPECT_TRUE(store->HasKey("LiveOpsEventProgressLiveOpsProgress_12"));

  // A new collection on the same store finds every record, in the order of first writes, each of its type.
  LiveOpsProgressCollection reopened(store);
  std::vector<std::string> events;
  for (const auto& record : reopened.GetAll<LiveOpsEventProgress>()) events.push_back(record->EventId);
  EXPECT_THAT(events, ElementsAre("again", "spring"));
  EXPECT_EQ(reopened.GetAll<MapProgress>().size(), 1U);

  EXPECT_TRUE(reopened.DeleteProgress<LiveOpsEventProgress>(12));
  // The call above already deleted this record by number, so the text form finds nothing.
  EXPECT_FALSE(reopened.DeleteProgress<LiveOpsEventProgress>("12"));
  EXPECT_FALSE(store->HasKey("LiveOpsEventProgressLiveOpsProgress_12"));
  EXPECT_TRUE(reopened.GetProgress<MapProgress>(12)) << "another type's record of the same id stays";

  // Deletes across types: what is left is the event "spring" and the map record 12. A second call
  // returns false because nothing remains.
  EXPECT_TRUE(reopened.DeleteAll());
  for (const char* key : {"LiveOpsEventProgressLiveOpsProgress_spring", "MapProgressLiveOpsProgress_12"})
    EXPECT_FALSE(store->HasKey(key)) << key;
  EXPECT_THAT(LiveOpsProgressCollection(store).GetAll<MapProgress>(), IsEmpty());
  EXPECT_FALSE(reopened.DeleteAll());
}

TEST_F(LiveOpsProgressCollectionTest, DeletingFromAnEmptyCollectionWritesNothing) {
  LiveOpsProgressCollection collection(store);
  EXPECT_FALSE(collection.DeleteAll());
  EXPECT_FALSE(collection.DeleteProgress<LiveOpsEventProgress>(1));
  // Even the list of records is not written when there was nothing to delete.
  EXPECT_FALSE(store->HasKey("LiveOpsProgressIdsKey"));
}

TEST_F(LiveOpsProgressCollectionTest, AnUnreadableListOfRecordsIsSetAsideAndReported) {
  // Valid JSON of the wrong shape: "ids" holds a number where a list belongs.
  store->SetValue("LiveOpsProgressIdsKey", std::string(R"({"ids": 5})"));
  LiveOpsProgressCollection collection(store);
  EXPECT_FALSE(collection.DeleteAll());
  // The original text is kept under a second key, so a new list written later does not destroy it.
  EXPECT_EQ(store->GetValue<std::string>("LiveOpsProgressIdsKey.Unreadable"), R"({"ids": 5})");
  ASSERT_EQ(Native().Events("game_handled_exception").size(), 1U);
  EXPECT_EQ(Native().Events("game_handled_exception")[0].Parameter("object"), "LiveOpsProgressIdsKey");
}

}  // namespace
}  // namespace plumbay
