#include "matching/lines/LinesControllerTwist.h"

#include "board/layout/LetterLayout.h"
#include "board/trays/LetterTray.h"
#include "data/GameData.h"
#include "matching/MatchedWordHandler.h"
#include "matching/PickupedLetterHandler.h"
#include "matching/WordGestureReceiver.h"
#include "matching/lines/GameLine.h"
#include "matching/lines/SavedLines.h"

namespace lexmoor {
namespace {

Text LettersAlong(const std::vector<Point>& path) {
    Text letters;
    for (const Point point : path) {
        if (const WordGestureReceiver* cell = LetterTray::GetLetter(point)) letters += ToUpper(cell->character);
    }
    return letters;
}

/// Where the player found a word. When the board has been made anew since, the points saved for the old one mean
/// nothing, even where they happen to spell the word: it is where the word lies now, or nowhere.
const std::vector<Point>* PathOf(const Text& word, const OrderedMap<Text, std::vector<Point>>& saved) {
    const std::vector<Point>* swiped = saved.Find(word);
    if (LetterLayout::IsRestored() && swiped && LettersAlong(*swiped) == word) return swiped;
    const PutWay* placed = LetterLayout::BackWays.Find(word);
    return placed ? &placed->path : nullptr;
}

}  // namespace

LinesControllerTwist::LinesControllerTwist() : LinesController(Mode::Twist) {}

void LinesControllerTwist::onPickupNewLevelWord(const Text& word) {
    std::vector<Point> path;
    for (const auto& cell : PickupedLetterHandler::Instance()->pickupedWords) {
        GameLine& mark = AddLine(word);
        mark.ShowDisc(*cell, GetColorByWord(word));
        mark.Pulse();
        path.push_back(cell->point);
    }
    BringHintsToFront();
    GameData::SetMatchWordPointString(GameData::MatchWordPointString() + WriteWordPath(word, path));
}

void LinesControllerTwist::RevealLastMatchedWord() {
    const auto saved = ReadWordPaths(GameData::MatchWordPointString());
    Text drawn;
    for (const Text& word : MatchedWordHandler::matchedLevelWord) {
        const std::vector<Point>* path = PathOf(word, saved);
        if (!path) continue;
        const Color color = GetColorByWord(word);
        for (const Point point : *path) AddLine(word).ShowDisc(*LetterTray::GetLetter(point), color);
        onRevealWord(*path, color);
        drawn += WriteWordPath(word, *path);
    }
    // So that the points saved from now on all belong to this board.
    if (!LetterLayout::IsRestored()) GameData::SetMatchWordPointString(drawn);
}

void LinesControllerTwist::ShowHint(GameLine& mark, const WordGestureReceiver& cell, Color color) const {
    mark.ShowDisc(cell, color);
}

void LinesControllerTwist::Fly(GameLine& line, int /*index*/) const {
    line.CompleteAnimTwist(Sun->WorldPosition(), &line == LineList.back());
}

}  // namespace lexmoor
