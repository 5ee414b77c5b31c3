/*
 * Checks how a passage finds its words in plain text and wraps them in colour tags. Each word gets
 * one place when the passage is built; Markup then asks a callback for the word's state and picks
 * the open colour, white or no tags. Places refer to the plain text, so they do not shift as tags
 * come and go.
 */
#include <gmock/gmock.h>

#include "panels/bible/Passage.h"

namespace lexmoor {
namespace {

using State = Passage::State;

Text Open(TextView word) { return u"<Color=#11223344>" + Text(word) + u"</Color>"; }
Text White(TextView word) { return u"<Color=#FFFFFFFF>" + Text(word) + u"</Color>"; }

Text MarkupOf(const Passage& passage, std::map<Text, State> states = {}) {
    // A word without an entry counts as open, so a test names only the words whose state differs.
    return passage.Markup("11223344", [&](const Text& word) {
        const auto state = states.find(word);
        return state == states.end() ? State::Open : state->second;
    });
}

TEST(Passage, EachWordIsTaggedWhereItStandsWhateverStandsBesideIt) {
    struct Case {
        const char* name;
        Text plain;
        std::vector<Text> words;
        Text expected;
    };
    const Case cases[] = {
        {"a word inside a later one",
         u"We loved, for love is kind.",
         {u"love", u"loved"},
         u"We " + Open(u"loved") + u", for " + Open(u"love") + u" is kind."},
        {"a word inside an earlier one",
         u"He is holy, Holy One",
         {u"Holy", u"holy"},
         u"He is " + Open(u"holy") + u", " + Open(u"Holy") + u" One"},
        {"only inside another", u"The shallows", {u"hall"}, u"The s" + Open(u"hall") + u"ows"},
        {"twice over", u"light and light", {u"light"}, Open(u"light") + u" and light"},
        {"missing", u"Let there be light", {u"dark", u"Let"}, Open(u"Let") + u" there be light"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(MarkupOf(Passage(test.plain, test.words)), test.expected) << test.name;
    }
    EXPECT_FALSE(Passage(u"Let there be light", {u"dark"}).StartOf(u"dark"));
    // The love inside loved, at 3, is passed over for the one that stands alone at 14.
    EXPECT_EQ(Passage(u"We loved, for love is kind.", {u"love", u"loved"}).StartOf(u"love"), 14);
}

TEST(Passage, AHintedWordTurnsWhiteAndAFoundOneLosesItsTags) {
    const Passage passage(u"We loved, for love is kind.", {u"love", u"loved", u"kind"});
    EXPECT_EQ(MarkupOf(passage, {{u"loved", State::Hinted}, {u"love", State::Found}}),
              u"We " + White(u"loved") + u", for love is " + Open(u"kind") + u".");
    // With each listed word found, no tag is left and the markup equals the plain text.
    EXPECT_EQ(MarkupOf(passage, {{u"loved", State::Found}, {u"love", State::Found}, {u"kind", State::Found}}),
              passage.Plain());
}

}  // namespace
}  // namespace lexmoor
