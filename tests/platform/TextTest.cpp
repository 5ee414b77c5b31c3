/*
 * Pins down the conversion between UTF-8 and UTF-16, casing, splitting, number parsing and
 * Format's placeholders. Broken input has to give a replacement character, an empty result or the
 * unchanged pattern.
 */
#include <gmock/gmock.h>

#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace lexmoor {
namespace {

using testing::ElementsAre;

TEST(Text, ConvertsEveryLengthOfSequenceAndReplacesBrokenOnes) {
    EXPECT_EQ(ToText("aßक😀"), u"aßक😀");
    EXPECT_EQ(ToUtf8(u"aßक😀"), "aßक😀");
    // In turn a stray continuation byte, a sequence cut short, an overlong form, a surrogate and a
    // code point past U+10FFFF. Each becomes one replacement, and the z after it survives.
    for (const char* broken : {"\x80z", "\xe0\xa4z", "\xe0\x80\x80z", "\xed\xa0\x80z", "\xf4\x90\x80\x80z"}) {
        EXPECT_EQ(ToText(broken), u"\ufffdz");
    }
    EXPECT_EQ(ToText("\xf0\x9f"), u"\ufffd");
    EXPECT_EQ(ToUtf8(Text{0xd83d, u'z'}), "\ufffdz");
}

TEST(Text, CasingKeepsAWordsLength) {
    EXPECT_EQ(ToUpper(u"straße ёж"), u"STRAßE ЁЖ");
    EXPECT_EQ(ToLower(u"ŁÓDŹ"), u"łódź");
}

TEST(Text, SplitsJoinsAndReplaces) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split(",a,,b,", ',', EmptyPieces::Skip), ElementsAre("a", "b"));
    EXPECT_EQ(Join(Split(u",a,", u','), u"--"), u"--a--");
    // Text just put in is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll(u"banana", u"a", u"aa"), u"baanaanaa");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" -12\r"), -12);
    EXPECT_EQ(ParseFloat("+1.5"), 1.5f);
    // The last is one more than a 32-bit int holds.
    for (const char* bad : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(Format, FillsPlaceholdersAndSurvivesBadPatterns) {
    EXPECT_EQ(Format("{1:D2}:{0:D2} {2:X2} {3:F1} {3} {{{4}}}", 5, -3, 171, 0.26f, u"é"), "-03:05 AB 0.3 0.26 {é}");
    EXPECT_EQ(Format(u"{} of {}", 1, "two"), u"1 of two");

    int errors = 0;
    const LogSink sink([&](LogLevel, std::string_view) { ++errors; });
    for (const char* bad : {"{1}", "{0", "0}", "{x}", "{0:Q}", "{0:D99999}"}) EXPECT_EQ(Format(bad, 7), bad);
    EXPECT_EQ(errors, 6);
}

}  // namespace
}  // namespace lexmoor
