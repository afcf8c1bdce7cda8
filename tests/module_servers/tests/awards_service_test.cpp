#include "tests/module_servers/awards_service.h"

#include "tests/module_servers/tests/service_test.h"

namespace plumbay {
namespace {

// The server only frames the bodies, so any bytes stand in for the containers.
const std::string Catalogue(
    "\x01\x02\x00"
    "catalogue",
    12);

class AwardsServiceTest : public ServiceTest {
 protected:
  AwardsService _service{_server};
};

TEST_F(AwardsServiceTest, EachRequestAnswers404UntilItsBodyIsSet) {
  EXPECT_EQ(Get(_service.ProfileLink()).Code, 404);
  EXPECT_EQ(Post(_service.AwardsLink() + "awards", "request").Code, 404);
  EXPECT_EQ(Post(_service.AwardsLink() + "migrate", "request").Code, 404);
}

TEST_F(AwardsServiceTest, TheCatalogueComesWithItsTagAndNotAgainForTheSameTag) {
  _service.SetCatalogue(ToBytes(Catalogue), "v7");
  const std::string url = _service.AwardsLink() + "awards";
  const std::tuple<HttpHeaders, int64_t, std::string> cases[] = {{{}, 200, Catalogue},
                                                                 {{{"If-None-Match", "v6"}}, 200, Catalogue},
                                                                 {{{"If-None-Match", "v7"}}, 304, ""}};
  for (const auto& [headers, code, body] : cases) {
    const HttpResponse response = Post(url, "request", headers);
    EXPECT_EQ(response.Code, code);
    EXPECT_EQ(response.Text(), body);
    // The tag comes only with a full answer; the 304 must leave it out.
    EXPECT_EQ(response.Headers.Find("x-mirel-etag"),
              code == 200 ? std::optional<std::string>("v7") : std::nullopt);
  }
  EXPECT_EQ(Get(url).Code, 405);
  // The first request rather than the last, because the GET refused just above is recorded too and
  // has no such body.
  EXPECT_EQ(_service.Requests(AwardsService::CataloguePath).front().Body, "request");
}

TEST_F(AwardsServiceTest, TheProfileAnswersNothingNewSinceItsOwnMarkAndAcceptsEveryClaim) {
  // With the mark at 42, a request from 41 still gets the body and one from 42 gets 304, as does
  // no request that leaves the header out.
  _service.SetUserAwards(ToBytes("awards"), 42);
  EXPECT_EQ(Get(_service.ProfileLink()).Text(), "awards");
  EXPECT_EQ(Get(_service.ProfileLink(), {{"x-mirel-from", "41"}}).Text(), "awards");
  EXPECT_EQ(Get(_service.ProfileLink(), {{"x-mirel-from", "42"}}).Code, 304);

  // The length is given because the text holds a zero byte, at which a plain literal would end: 3
  // bytes and 7 letters make 10. The literal is split since "c" is a hex digit and would otherwise
  // be read as part of "\x00".
  const std::string claimed(
      "\x01\x04\x00"
      "claimed",
      10);
  EXPECT_EQ(Post(_service.ProfileLink(), claimed).Text(), claimed);
}

TEST_F(AwardsServiceTest, MigratesWithTheBodyItWasGiven) {
  _service.SetMigration(ToBytes("migrated"));
  EXPECT_EQ(Post(_service.AwardsLink() + "migrate", "legacy").Text(), "migrated");
  EXPECT_EQ(_service.Requests(AwardsService::MigratePath).back().Body, "legacy");
}

}  // namespace
}  // namespace plumbay
