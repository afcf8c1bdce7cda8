/*
 * Checks conversions between UTF encodings, which replace ill-formed input by U+FFFD, and the
 * splitting, joining, trimming and replacing of text.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(StringsTest, ConvertsBetweenEncodingsAndReplacesWhatIsIllFormed) {
  EXPECT_EQ(ToUtf16("aя€😀"), u"aя€😀");
  EXPECT_EQ(ToUtf8(u"aя€😀"), "aя€😀");
  // Overlong, a surrogate, a stray continuation, cut short.
  EXPECT_EQ(ToUtf32("\xC0\xAF\xED\xA0\x80\x80\xE2\x82"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
  // The lone high surrogate is replaced by itself; the "a" behind it survives.
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(StringsTest, SplitsTrimsAndReplaces) {
  EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
  EXPECT_EQ(Join(Split(",a,,b", ',', SplitOptions::RemoveEmpty), "|"), "a|b");
  EXPECT_EQ(Trim(" \ta b\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  // What was replaced is not searched again, or "a" would be left.
  EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
}

}  // namespace
}  // namespace plumbay
