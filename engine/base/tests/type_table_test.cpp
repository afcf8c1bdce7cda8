/*
 * Checks the tables that describe a type's fields, through which values are read from JSON,
 * written back and looked up by name or base. Kitten describes nothing itself and must still offer
 * all that Cat and Animal declare.
 */
#include "engine/base/type_table.h"

#include <gmock/gmock.h>

namespace plumbay {
namespace {

enum class Mood { Calm, Cross };
// The position gives the value, so "Cross" stands for 1.
constexpr auto NamesOf(Mood) { return NamesInOrder<Mood>("Calm", "Cross"); }

struct Animal {
  std::string name;
  static void Describe(TypeBuilder<Animal>& type) { type.Field("name", &Animal::name); }
};

// As the first base of Cat, it moves the Animal part away from the start of the object, so that
// inherited fields are found only if the address is adjusted.
struct Padding {
  double unused = 0;
};

struct Cat : Padding, Animal {
  std::uint8_t lives = 9;
  float weight = 0;
  Mood mood = Mood::Calm;
  std::vector<Animal> friends;
  std::vector<std::pair<std::string, bool>> likes;

  static void Describe(TypeBuilder<Cat>& type) {
    type.Base<Animal>()
        .Field("lives", &Cat::lives)
        .Field("weight", &Cat::weight)
        .Field("mood", &Cat::mood)
        .Field("friends", &Cat::friends)
        .Field("likes", &Cat::likes);
  }
};

struct Kitten : Cat {};

TEST(TypeTable, ReadsAndWritesInheritedAndNestedFields) {
  const auto kitten = FromJsonText<Kitten>(R"({"name": "Tom", "weight": 0.1, "mood": "Cross", "other": 1,
      "friends": [{"name": "Jo"}], "likes": {"milk": true, "dogs": false}})");
  // The order is that of the table, not of the input. The unknown "other" is skipped, "lives"
  // keeps its default, and the mood read by name is written as its number.
  EXPECT_EQ(ToJsonText(kitten), R"({"name":"Tom","lives":9,"weight":0.1,"mood":1,"friends":[{"name":"Jo"}],)"
                                R"("likes":{"milk":true,"dogs":false}})");
}

TEST(TypeTable, FindsTypesByNameAndByBase) {
  RegisterTypes<Kitten>();
  EXPECT_EQ(Types::Find("Kitten"), &TypeOf<Kitten>());
  // The base itself is left out, and the rest come sorted by name.
  EXPECT_THAT(Types::DerivedFrom(TypeOf<Animal>()), testing::ElementsAre(&TypeOf<Cat>(), &TypeOf<Kitten>()));
  EXPECT_FALSE(TypeOf<Cat>().IsA(TypeOf<Kitten>()));
}

TEST(TypeTable, SaysWhereAValueIsWrong) {
  // A message names the fields on the way to the fault, outermost first. 256 is one more than
  // std::uint8_t holds.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"lives": 256})", "lives: 256 is out of range"},
      {R"({"mood": "Glad"})", "mood: \"Glad\" is no Mood"},
      {R"({"friends": [{"name": 3}]})", "friends: name: expected a text"},
      {std::string(10'000, '['), "nested too deeply"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { FromJsonText<Cat>(entry.first); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
  }
}

}  // namespace
}  // namespace plumbay
