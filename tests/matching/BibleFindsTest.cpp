/*
 * Checks how a pick is matched to the level's targets, with the target and found lists set by hand
 * as static state, so their order and contents decide each result.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "matching/MatchedWordHandler.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

using BibleFinds = EngineTest;

// A passage may hold one word in two casings; each is a target of its own.
TEST_F(BibleFinds, APickInAnyCasingFindsAnOpenTargetAsTheTargetSpellsIt) {
    GameData::SetCurrentMode(Mode::Bible);
    MatchedWordHandler::levelWord = {u"Lord", u"lord", u"light"};
    MatchedWordHandler::matchedLevelWord.clear();

    EXPECT_EQ(MatchedWordHandler::TargetOf(u"LORD"), u"Lord");
    MatchedWordHandler::matchedLevelWord.push_back(u"Lord");
    // With Lord found, the same pick moves on to the next open spelling.
    EXPECT_EQ(MatchedWordHandler::TargetOf(u"LORD"), u"lord");
    EXPECT_TRUE(MatchedWordHandler::isNewMatchWord(u"LORD"));
    EXPECT_FALSE(MatchedWordHandler::levelCompleted());

    MatchedWordHandler::matchedLevelWord.push_back(u"lord");
    // Once both spellings are found, the first is returned again, but it no longer counts as new.
    EXPECT_EQ(MatchedWordHandler::TargetOf(u"LoRd"), u"Lord");
    EXPECT_FALSE(MatchedWordHandler::isNewMatchWord(u"LoRd"));
    EXPECT_EQ(MatchedWordHandler::TargetOf(u"dark"), u"");

    GameData::SetCurrentMode(Mode::Normal);
    // Here casing counts, so the open target "light" is not matched.
    EXPECT_EQ(MatchedWordHandler::TargetOf(u"LIGHT"), u"");
}

}  // namespace
}  // namespace lexmoor
