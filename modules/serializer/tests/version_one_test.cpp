/*
 * Checks how the generation V1 container treats null records, an undescribed root and a version it
 * does not accept. The tests read two results: what comes back from the bytes, and which
 * game_handled_exception events the native services fixture has collected by then.
 */
#include "modules/serializer/tests/sample_records.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace MirelSerializer;
using testing::ElementsAre;
using SerializerVersionOne = NativeServicesTest;
using Container = GeneratedContainer<Branch, 7, Generation::V1>;

TEST_F(SerializerVersionOne, WritesANewRecordForANullOneAndReportsItFromSizingAndWriting) {
  const Bytes bytes = Container::SerializeContainer(Branch{{nullptr}});
  EXPECT_EQ(Container::DeserializeContainer(bytes).Leaves.at(0)->Value, 42);
  const auto report = testing::StartsWith(R"({"module":"serializer","version":"1.3.1",)"
                                          R"("source":"[MirelSerializer] NullRef type: Leaf",)"
                                          R"("reason":"serialize_error","message":")");
  // Two equal entries are expected for one null, one from the sizing pass and one from the writing
  // pass. Only the start is compared, as the message text that follows can vary.
  EXPECT_THAT(Native().EventParameters("game_handled_exception"), ElementsAre(report, report));
}

// A few bytes can hold thousands of absent records, and each report carries the call stack: writing them
// back reports the container once from each pass.
TEST_F(SerializerVersionOne, ReportsManyNullRecordsOnceFromEachPass) {
  // One report for each null in each pass would make 120000 events here, not 2.
  const Bytes bytes = Container::SerializeContainer(Branch{std::vector<std::shared_ptr<Leaf>>(60000)});
  EXPECT_EQ(Container::DeserializeContainer(bytes).Leaves.size(), 60000U);
  EXPECT_THAT(Native().EventParameters("game_handled_exception"), testing::SizeIs(2));
}

TEST_F(SerializerVersionOne, SucceedsWithNoRecordWhenTheRootIsNotDescribed) {
  // The record starts out filled, so finding it empty afterwards proves that the successful call
  // cleared it.
  std::optional<Remnant> record = Remnant();
  std::string error;
  EXPECT_TRUE((GeneratedContainer<Remnant, 1, Generation::V1>::DeserializeContainerSafe(HandMade({}, {}),
                                                                                        record, error)));
  EXPECT_FALSE(record);
}

TEST_F(SerializerVersionOne, ReportsAFailureWhereVersionTwoIsSilent) {
  Branch branch;
  std::string error;
  EXPECT_FALSE(BranchContainer::DeserializeContainerSafe(Bytes{3}, branch, error));
  EXPECT_FALSE(Container::DeserializeContainerSafe(Bytes{2}, branch, error));
  // Two calls have failed but the list holds one report, so the first call must have added none.
  EXPECT_THAT(
      Native().EventParameters("game_handled_exception"),
      ElementsAre(R"({"module":"serializer","version":"1.3.1","source":"[MirelSerializer] Exception:",)"
                  R"("reason":"serialize_error",)"
                  R"("object":"[Serializer] Required version not equal to supported. required 2"})"));
}

}  // namespace
}  // namespace plumbay
