/*
 * Checks opening shared libraries and finding their functions by name, directly and through
 * OpenSystemLibrary, which fills a table of function pointers. Table type and fill function are
 * template arguments, and asking again with the same pair gives the same table without filling it
 * anew. A library that is absent or a fill that returns false gives null.
 */
#include "engine/base/system_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace plumbay {
namespace {

// The C library is always there to be opened again.
struct CLibrary {
  static constexpr const char* Soname = "libc.so.6";
  decltype(&std::strlen) strlen;
};

struct MissingLibrary {
  static constexpr const char* Soname = "libplumbay-absent.so.1";
  decltype(&std::strlen) strlen;
};

// Counts the calls of FillStrlen alone, so that a repeated filling shows.
int fills = 0;

template <class Table>
bool FillStrlen(const SystemLibrary& library, Table& table) {
  ++fills;
  return library.Find("strlen", table.strlen);
}

// The first lookup succeeds and the second fails, so the filling as a whole fails.
bool FillAbsentFunction(const SystemLibrary& library, CLibrary& table) {
  return library.Find("strlen", table.strlen) && library.Find("plumbay_absent_function", table.strlen);
}

TEST(SystemLibraryTest, FindsFunctionsByName) {
  const std::optional<SystemLibrary> library = SystemLibrary::Open(CLibrary::Soname);
  ASSERT_TRUE(library);
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(library->Find("strlen", length));
  EXPECT_EQ(length("plumbay"), 7U);
  EXPECT_FALSE(library->Find("plumbay_absent_function", length));
  // A failed lookup clears the pointer found before.
  EXPECT_EQ(length, nullptr);
  EXPECT_FALSE(SystemLibrary::Open(MissingLibrary::Soname));
}

TEST(SystemLibraryTest, FillsATableOnceAndRefusesOneIncomplete) {
  const CLibrary* first = OpenSystemLibrary<CLibrary, FillStrlen<CLibrary>>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->strlen("ab"), 2U);
  EXPECT_EQ((OpenSystemLibrary<CLibrary, FillStrlen<CLibrary>>()), first);
  EXPECT_EQ(fills, 1);

  EXPECT_EQ((OpenSystemLibrary<CLibrary, FillAbsentFunction>()), nullptr);
  EXPECT_EQ((OpenSystemLibrary<MissingLibrary, FillStrlen<MissingLibrary>>()), nullptr);
  EXPECT_EQ((OpenSystemLibrary<MissingLibrary, FillStrlen<MissingLibrary>>()), nullptr);
  // Still one: a library that does not open never reaches its fill function, and
  // FillAbsentFunction does not count.
  EXPECT_EQ(fills, 1);
}

}  // namespace
}  // namespace plumbay
