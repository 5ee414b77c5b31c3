/*
 * Builds the clue board of Puzzle mode and the templates that fill it. BuildStraightScreen makes
 * the rest of the screen and takes AddClueBoard as the maker of its word panel. The board has two
 * scrolled columns: clue lines inside the title band, and rows in a window below it. Rows, clue
 * lines and pairs come from templates and chips from a pool, all handed to LetterGridLayoutPuzzle.
 * Many sizes are `clues` constants, so a change there reaches these templates as well.
 */
#include "scenes/play/PuzzleScreen.h"

#include "data/ObjectPoolSimple.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "panels/puzzle/LetterGridLayoutPuzzle.h"
#include "panels/puzzle/PuzzleChips.h"
#include "play/GridPlayView.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Skin.h"
#include "scenes/play/Board.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/StraightScreens.h"
#include "scenes/play/WordPanel.h"

namespace lexmoor {
namespace {

constexpr float kInset = clues::kWindowInset;
constexpr float kTitleFontSize = 46;
constexpr Insets kRowsPadding{0, clues::kRowsTop, 0, clues::kRowsBottom};
constexpr float kPromptFontSize = 32;
// From the chip's centre up to the centre of its prompt.
constexpr float kPromptLift = 58;
constexpr float kBoxLetterSize = 50;
constexpr Vec2 kBoxTile{70, 84};
constexpr float kClueFontSize = 40;
constexpr float kClueHeight = 52;
constexpr float kDashWidth = 40;
constexpr float kPairHeight = clues::kPairHeight;
constexpr float kPairFontSize = 44;
constexpr float kHalfWidth = 430;
constexpr Color kGapTile = Color::Hex(0xe6e9f4);

// Templates

void BuildBox(Node& node) {
    // The stack places boxes by this size, not by the tile drawn inside. The row of boxes is given
    // no spacing, so any gap between tiles has to come from a box being wider than its 70 wide
    // tile.
    node.SetSize({PuzzlePuzzle::kBoxWidth, PuzzlePuzzle::kBoxHeight});
    auto& box = node.Add<PuzzleWordChar>();
    box.img = &kit::Shape(node, {.size = kBoxTile}, kGapTile, 16);
    box.text = &kit::InkText(node, {.size = kBoxTile}, kBoxLetterSize);
}

// One template holds all that a chip can show: the pill with its word, and the letter boxes with a
// prompt above. The node gets no size here, and the pill, word and boxes stretch to whatever size
// it is given later.
void BuildClueChip(Node& node) {
    auto& chip = node.Add<PuzzlePuzzle>();
    chip.BG = &kit::Sheet(node, "Pill").Add<Image>(kWhite, kFullyRound);
    chip.WordText = &node.AddChild("Word").Add<Label>(u"", PuzzlePuzzle::kFontSize, kWhite);
    chip.WordText->node().Stretch();
    chip.wordDes = &kit::InkText(node, {{0, kPromptLift}, {340, 40}, anchor::kCentre}, kPromptFontSize);
    Node& boxes = kit::Sheet(node, "Boxes");
    boxes.Add<StackLayout>(Axis::Horizontal);
    chip.charRoot = &boxes;
    chip.charTemplate = BuildBox;
    chip.Sprea = &AddFindBurst(node);
}

void BuildRow(Node& node) {
    auto& row = node.Add<StackLayout>(Axis::Horizontal, clues::kChipGap);
    // Keeps a row that its chips do not fill in the middle.
    row.alignment = anchor::kCentre;
}

void BuildClueLine(Node& node) {
    node.SetSize({clues::kRowWidth, kClueHeight});
    auto& des = node.Add<PuzzleDes>();
    // The spot gives the box's centre, so half the dash width, 20, makes it span 0 to 40 from the
    // left edge.
    des.dash = &kit::InkText(node, {{kDashWidth / 2, 0}, {kDashWidth, kClueHeight}, anchor::kLeft}, kClueFontSize);
    des.dash->SetText(u"\u2013");
    // The text starts at 40 + 10 = 50, clear of the dash, and stops 60 short of the right edge,
    // clear of the check mark, which reaches 24 + 22 = 46 in from there.
    Node& text = kit::Sheet(node, "Text", {kDashWidth + 10, 0, 60, 0});
    des.text = &text.Add<Label>(u"", kClueFontSize);
    des.text->SetAlignment(anchor::kLeft);
    des.checkObj = &kit::Sprite(node, "icon_check", {{-24, 0}, {44, 44}, anchor::kRight}).node();
    for (Handle<Node>* sweep : {&des.psUp, &des.psDown}) {
        // The address tells which handle is being filled: `psUp` goes on the line's top edge, 52 /
        // 2 = 26 above the middle, and `psDown` as far below it.
        const float y = sweep == &des.psUp ? kClueHeight / 2 : -kClueHeight / 2;
        *sweep = &kit::Sprite(node, "spark", {{0, y}, {36, 36}, anchor::kLeft}, skin::kGold).node();
    }
}

// Returns the coloured half and hands back its label through `text`. The half is 10 shorter than
// the row, which leaves 5 free above and below.
Image& AddHalf(Node& node, Vec2 anchor, Handle<Label>& text) {
    Image& half = kit::Shape(node, {{0, 0}, {kHalfWidth, kPairHeight - 10}, anchor}, kWhite);
    text = &kit::InkText(half.node(), {.size = {kHalfWidth - 30, kPairHeight - 10}}, kPairFontSize, kWhite);
    return half;
}

void BuildPairRow(Node& node) {
    node.SetSize({clues::kRowWidth, kPairHeight});
    auto& pair = node.Add<PuzzlePair>();
    // Added before the halves, so they are drawn over it.
    pair.mid = &kit::InkText(node, {.size = {clues::kRowWidth, kPairHeight}}, kPairFontSize);
    pair.leftImg = &AddHalf(node, anchor::kLeft, pair.leftText);
    pair.rightImg = &AddHalf(node, anchor::kRight, pair.rightText);
    // AddHalf leaves each half centred on its edge of the row, with 215 of its 430 outside. Moving
    // the pivot to the same side brings it fully inside.
    pair.leftImg->node().SetPivot(anchor::kLeft);
    pair.rightImg->node().SetPivot(anchor::kRight);
}

/// A window that scrolls a column of its own.
Node& AddScrolledColumn(Node& window, std::string name, Handle<ScrollView>& view, float spacing, Insets padding) {
    window.Add<Mask>();
    // Anchored along the window's top edge, the column takes its width from the window, while its
    // height comes from the stack.
    Node& column = window.AddChild(std::move(name)).SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    column.SetPivot(anchor::kTop).SetPosition({});
    auto& stack = column.Add<StackLayout>(Axis::Vertical, spacing);
    // The column has to grow with its content. At a fixed height the scroll view could not tell
    // how far there is to scroll.
    stack.fitHeight = true;
    stack.padding = padding;
    // The view sits on the masked window and moves the column. The caller's handle is set here so
    // the board can reach it later.
    view = &window.Add<ScrollView>(column, Axis::Vertical);
    return column;
}

LetterGridLayoutPuzzle& AddClueBoard(Node& gamePanel) {
    const PanelCard card = AddPanelCard(gamePanel);
    auto& board = card.node.Add<LetterGridLayoutPuzzle>();
    WireWordPanel(board);
    // The band grows and shrinks with the type, so it is stretched rather than the card's own bar.
    card.titleBar.node().SetOffsets({0, -clues::BandOf(clues::kGuess, 1).titleBottom}, {});
    board.TitleBGRt = &card.titleBar.node();
    board.TitleBG = &card.titleBar;
    board.TitleText = &card.title;
    card.title.SetFontSize(kTitleFontSize);
    card.title.SetWrap(true);
    card.body.Stretch();

    // Inside the title bar, so the list is resized along with the band.
    Node& clueWindow = kit::Sheet(card.titleBar.node(), "ClueList", {24, 14, 24, 14});
    // With no spacing or padding the lines lie edge to edge: three of them take 3 * 52 = 156, and
    // what does not fit is scrolled.
    board.DesRoot = &AddScrolledColumn(clueWindow, "Clues", board.desSr, 0, {});

    // The top inset uses the same `BandOf` arguments as the title bar's offset, so window and band
    // match from the start. Change them together.
    Node& window =
        kit::Sheet(card.body, "ChipWindow", {kInset, clues::BandOf(clues::kGuess, 1).viewportTop, kInset, kInset});
    board.puzzleRootRt = &window;
    board.GroupRoot = &AddScrolledColumn(window, "Rows", board.sr, clues::kRowGap, kRowsPadding);
    board.groupTemplate = BuildRow;
    board.puzzleDesTemplate = BuildClueLine;
    board.puzzlePairTemplate = BuildPairRow;
    // The pool hangs from the card and not from the rows' column, where the stack would lay it out
    // as a row.
    board.PuzzlePool = &card.node.AddChild("ChipPool").Add<ObjectPoolSimple>(BuildClueChip);
    return board;
}

}  // namespace

// AddClueBoard is passed on, not called, so that the straight screen can make the panel at its own
// place in the building order.
void BuildPuzzleScreen(MainScene& scene) { BuildStraightScreen<Mode::Puzzle>(scene, AddClueBoard); }

}  // namespace lexmoor
