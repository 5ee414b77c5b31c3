/*
 * Builds the panel for a Bible level and keeps the coloured passage in step with its tiles. The
 * plain text is shown first, because the tiles are placed by measuring its characters; the saved
 * finds and hints are then put back onto the tiles. The markup is written from the tiles' states,
 * on loading and again after each find or hint, and saved each time. The tiles are thus the one
 * source of what is found, and the label just mirrors them.
 */
#include "panels/bible/LetterGridLayoutBible.h"

#include "board/layout/LetterLayout.h"
#include "data/ColorConfig.h"
#include "data/GameData.h"
#include "data/ObjectPoolSimple.h"
#include "data/Tools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "panels/NormalPuzzle.h"
#include "play/effects/HintParticle.h"
#include "shell/SystemInfoAccess.h"

namespace lexmoor {
namespace {

constexpr float kPanelScale = 0.94f;
constexpr float kNarrowScreenScale = 0.9f;
/// The letters that reach neither above nor below the line, which give a word its middle.
constexpr std::u16string_view kMidChars = u"acemnorsuvwxz";

bool IsMidChar(char16_t letter) { return kMidChars.find(letter) != std::u16string_view::npos; }

}  // namespace

void LetterGridLayoutBible::SetSubviewLayout(const WordLevel& level) {
    node().SetScale(kPanelScale);
    // Restoring finds and hints below can call back into the content updates. With this set they
    // do nothing, and the passage is written once at the end instead of once for each restored
    // word.
    isLoadSaveData = true;
    ShowTitle(level);

    const auto* bible = level.As<WordBible>();
    passage_ = bible ? Passage(bible->original, bible->puzzleItems) : Passage();
    // Must come before the tiles: `GetWordRect` looks characters up in this label by their index
    // in the plain passage.
    ContentText->SetText(passage_.Plain());
    ThemeHexStr = ToText(Tools::RGBToHex(ColorConfig::currentTextColor()));
    ReturnAllCell();

    const bool narrow = !SystemInfoAccess::isVerticalScreen && LetterLayout::isRect;
    // Scaled before the tiles are laid, since their rectangles are converted into this node's
    // frame.
    PuzzleRoot->SetScale(narrow ? kNarrowScreenScale : 1);
    const float height = GetContentHeight();
    if (bible) {
        for (const Text& word : bible->puzzleItems) {
            // A word gets a tile when `BackWays` has it, and a word listed twice gets just one.
            if (LetterLayout::BackWays.contains(word) && !PuzzleDic.contains(word)) LayTile(word, height);
        }
    }

    // The tiles have to exist by now, because finds and hints are restored onto them.
    RevealLastMatchedWord();
    FetchSavedHintWord();
    isLoadSaveData = false;
    ShowPassage();
}

void LetterGridLayoutBible::ShowTitle(const WordLevel& level) {
    TitleBG->SetColor(ColorConfig::currentSeriesColor());
    TitleText->SetText(level.LevelName).SetColor(ColorConfig::currentSeriesTextColor());
}

// A word that the passage lacks is still on the board and can be found; it only has no tile.
void LetterGridLayoutBible::LayTile(const Text& word, float height) {
    if (!passage_.StartOf(word)) {
        return LogWarning("The passage of level {0} lacks its word \"{1}\"", ToUtf8(TitleText->GetText()), word);
    }
    auto& tile = SearchPool->New<NormalPuzzle>();
    tile.node().SetParent(*PuzzleRoot);
    tile.SetContent(word, false, false);
    // The rectangle gives the place and width alone. The height is the passage's tallest
    // character, so tiles match whichever letters their words have.
    tile.SetSize(GetWordRect(word), height);
    tile.node().SendToBack();
    tile.showFoundInPassage = [this](const Text& found) { UpdateContentForPuzzle(found); };
    PuzzleDic.Add(word, &tile);
}

void LetterGridLayoutBible::ReturnAllCell() { ReturnChips(*SearchPool); }

// A word without a tile counts as found, so it is written in the plain colour. A find outranks a
// hint: a word that was hinted and then found loses its white.
Passage::State LetterGridLayoutBible::StateOf(const Text& word) const {
    const Puzzle* tile = ChipOf(word);
    if (!tile) return Passage::State::Found;
    if (tile->isReveal) return Passage::State::Found;
    return tile->haveHint ? Passage::State::Hinted : Passage::State::Open;
}

void LetterGridLayoutBible::ShowPassage() {
    const Text markup = passage_.Markup(ToUtf8(ThemeHexStr), [this](const Text& word) { return StateOf(word); });
    ContentText->SetText(markup);
    prefs().SetText(GameData::ContentWithColorSaveKey(), markup);
}

void LetterGridLayoutBible::UpdateContentForPuzzle(const Text&) {
    if (GameData::IsBible() && !isLoadSaveData) ShowPassage();
}

void LetterGridLayoutBible::UpdateContentForHint(const Text&) {
    if (GameData::IsBible() && !isLoadSaveData) ShowPassage();
}

// The tile takes the hint first, because the passage is then rewritten from the tiles' states.
void LetterGridLayoutBible::ShowHint(Puzzle& chip) {
    chip.Hint();
    UpdateContentForHint(chip.puzzle);
    NewHintParticle().Hint(chip.node().WorldPosition(), chip.puzzle);
}

float LetterGridLayoutBible::GetContentHeight() const {
    float tallest = 0;
    const Text& plain = ContentText->PlainText();
    for (int index = 0; index < std::ssize(plain); ++index) {
        // Spaces are left out of the measuring. A passage with no other character gives 0.
        if (plain[index] == u' ') continue;
        const Vec2 topRight = GetPosAtText(*ContentText, index, Corner::TopRight);
        const Vec2 bottomLeft = GetPosAtText(*ContentText, index, Corner::BottomLeft);
        tallest = std::max(tallest, topRight.y - bottomLeft.y);
    }
    return tallest;
}

// The width spans each letter, but the height counts just those in `kMidChars`: for "love" the l
// is left out and o, v and e set the middle. Otherwise a tall or hanging letter would pull the
// tile off the line's centre.
Rect LetterGridLayoutBible::GetWordRect(const Text& word) const {
    const std::optional<int> start = passage_.StartOf(word);
    if (!start || word.empty()) return {};

    // In the tiles' frame, which is the passage's own but for where the label stands in it.
    const auto corner = [this](int index, Corner which) {
        return PuzzleRoot->ToLocal(ContentText->node().ToWorld(GetPosAtText(*ContentText, index, which)));
    };
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    std::optional<float> bottom, top;
    for (int k = 0; k < std::ssize(word); ++k) {
        const Vec2 bottomLeft = corner(*start + k, Corner::BottomLeft);
        const Vec2 topRight = corner(*start + k, Corner::TopRight);
        left = std::min({left, bottomLeft.x, topRight.x});
        right = std::max({right, bottomLeft.x, topRight.x});
        if (!IsMidChar(word[k])) continue;
        bottom = std::min(bottom.value_or(bottomLeft.y), bottomLeft.y);
        top = std::max(top.value_or(topRight.y), topRight.y);
    }
    // No letter of the word is in `kMidChars`, as with "LORD" in capitals, so the first letter's
    // box gives the middle.
    if (!bottom) {
        bottom = corner(*start, Corner::BottomLeft).y;
        top = corner(*start, Corner::TopRight).y;
    }
    const float middle = (*bottom + *top) / 2;
    return Rect{{left, middle}, {right, middle}};
}

}  // namespace lexmoor
