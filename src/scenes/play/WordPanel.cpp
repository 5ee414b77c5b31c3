/*
 * Builds the parts that word panels are put together from: the card with its title bar, the lines
 * and chips of a word list, the hint's dot, the word coins and the sparks. A panel comes about in
 * steps: `AddPanelCard` makes the nodes, the panel component is added to the card, and
 * `WireWordList` stores the pieces in it. The builders of dots, coins and chips are passed on as
 * templates and run once for each copy.
 */
#include "scenes/play/WordPanel.h"

#include "data/ObjectPoolSimple.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Layouts.h"
#include "panels/NormalPuzzle.h"
#include "panels/WordListPanel.h"
#include "panels/hide/HidePuzzle.h"
#include "panels/hide/HidePuzzleCoin.h"
#include "play/PanelSizes.h"
#include "play/effects/HintParticle.h"
#include "scenes/kit/Pieces.h"
#include "shell/uikit/TextSpacing.h"

namespace lexmoor {
namespace {

constexpr float kTitleHeight = 72;
constexpr int kLines = 5;
constexpr float kChipFontSize = 52;
constexpr float kBlankSpacing = 7;

constexpr Color kHintBlue = Color::Hex(0x2f9bff);
constexpr Color kCoinOrange = Color::Hex(0xffab1a);

// `size` is the upper bound: 56 gives dots of 28 to 56. They stay where they were given off, which
// is what makes a trail behind a moving node.
ParticleStyle Trail(std::vector<Color> colors, float size) {
    return {.picture = skin::Sprite("dot"),
            .colors = std::move(colors),
            .rate = 70,
            .life = {0.2f, 0.4f},
            .size = {size / 2, size},
            .speed = {0, 60},
            .endScale = 0.2f,
            .leftBehind = true};
}

// A single burst of 18, at speeds from half of `speed` up to all of it: 760 gives 380 to 760. It
// does not play by itself, so its owner has to start it.
ParticleStyle Sparks(std::vector<Color> colors, Vec2 area, float speed) {
    return {.picture = skin::Sprite("spark"),
            .colors = std::move(colors),
            .burst = 18,
            .area = area,
            .life = {0.45f, 0.8f},
            .size = {26, 54},
            .speed = {speed / 2, speed},
            .spin = {-180, 180},
            .drag = 4,
            .endScale = 0.3f,
            .playOnEnable = false};
}

void BuildHintDot(Node& node) {
    node.Add<Canvas>(layer::kEffects);
    auto& hint = node.Add<HintParticle>();
    // The trail and both sprites hang under `Dot`, but the burst is its sibling. The dot can so be
    // hidden on arrival without cutting the burst off.
    hint.Dot = &node.AddChild("Dot");
    hint.Dot->Add<ParticleSystem>(Trail({kHintBlue, Color::Hex(0x8fd4ff)}, 56));
    kit::Sprite(*hint.Dot, "glow", {.size = {150, 150}}, kHintBlue);
    kit::Sprite(*hint.Dot, "spark", {.size = {72, 72}});
    hint.BlueBoom = &node.AddChild("BlueBoom").Add<ParticleSystem>(Sparks({kHintBlue, Color::Hex(0x63d0ff)}, {}, 760));
}

void BuildWordCoin(Node& node) {
    auto& coin = node.Add<HidePuzzleCoin>();
    coin.canvas = &node.Add<Canvas>(layer::kWordCoins);
    ParticleStyle trail = Trail({skin::kGold, kCoinOrange}, 16);
    // Otherwise a coin would shed dots as soon as it appears, before it moves.
    trail.playOnEnable = false;
    coin.ps = &node.Add<ParticleSystem>(std::move(trail));
    // The sprite has a clear margin, so it is drawn past the coin's own size.
    coin.img = &kit::Sheet(node, "Face", Insets::All(-5)).Add<Image>(skin::Sprite("coin"));
}

Node& AddStack(Node& parent, std::string name, Axis axis) {
    Node& node = parent.AddChild(std::move(name));
    auto& stack = node.Add<StackLayout>(axis);
    // Fitted both ways, a line is as wide as its chips, and the group as high as its lines.
    stack.fitWidth = stack.fitHeight = true;
    return node;
}

}  // namespace

PanelCard AddPanelCard(Node& gamePanel) {
    Node& card = kit::Card(gamePanel, "WordPanel", {.size = {PanelSizes::kSide, PanelSizes::kWordPanelHeight}});
    // The bar hangs from the card's top edge and reaches `kTitleHeight` down, just where `Body`
    // begins; both use the constant, so they stay flush.
    Node& bar = card.AddChild("TitleBar").SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    bar.SetOffsets({0, -kTitleHeight}, {});
    Image& barImage = bar.Add<Image>(skin::Sprite("rounded_top"));
    Label& title = kit::InkText(bar, {}, 46, kWhite);
    title.SetShadow(skin::kShadow, {0, -2}, 3);
    title.node().Stretch({40, -6, 40, -6});
    return {card, barImage, title, kit::Sheet(card, "Body", {8, kTitleHeight, 8, 8})};
}

void WireWordPanel(LetterGridLayout& panel, float praiseDepth) {
    panel.hintParticle = BuildHintDot;
    // The place hangs from the panel's parent, so the panel must already be in the tree. Depth
    // counts downward and y upward, hence the minus: 220 gives y = -220.
    kit::Box(*panel.node().Parent(), "EncouragePos", {{0, -praiseDepth}, {}, anchor::kTop});
}

void WireWordList(WordListPanel& panel, const PanelCard& card, NodeTemplate chip) {
    WireWordPanel(panel);
    panel.TitleBG = &card.titleBar;
    panel.TitleText = &card.title;
    panel.chipPool = &card.node.AddChild("ChipPool").Add<ObjectPoolSimple>(std::move(chip));
    panel.GroupRoot = &AddStack(card.body, "Lines", Axis::Vertical);
    for (int line = 0; line < kLines; ++line) {
        panel.containerTransform.push_back(&AddStack(*panel.GroupRoot, "Line", Axis::Horizontal));
    }
}

ParticleSystem& AddFindBurst(Node& chip) {
    const std::vector colors{skin::kGold, kCoinOrange, Color::Hex(0xff7a59)};
    return chip.AddChild("Burst").Add<ParticleSystem>(Sparks(colors, {110, 20}, 460));
}

// Children are drawn in the order in which they are added: the tag, the word on it, the strike
// across the word and the burst over all.
void WireWordChip(WordChip& chip) {
    chip.BG = &kit::Sheet(chip.node(), "Tag", {5, 12, 5, 8}).Add<Image>(kWhite, kFullyRound);
    chip.WordText = &chip.node().AddChild("Word").SetPosition({0, -2}).Add<Label>(u"", kChipFontSize);
    Node& strike = chip.node().AddChild("Strike").SetAnchors(anchor::kLeft, anchor::kRight);
    // Spans the chip, 18 in from either side. From -5 to 1 it is 6 thick with its middle at -2,
    // the height at which the word sits; move the two together.
    chip.Strike = &strike.SetOffsets({18, -5}, {-18, 1}).Add<Image>(kWhite, kFullyRound);
    chip.Sprea = &AddFindBurst(chip.node());
}

void BuildNormalChip(Node& node) {
    auto& chip = node.Add<NormalPuzzle>();
    WireWordChip(chip);
    // Needs `WordText`, so `WireWordChip` has to come first.
    chip.textSpacing = &chip.WordText->node().Add<TextSpacing>(kBlankSpacing);
}

void BuildHideChip(Node& node) {
    auto& chip = node.Add<HidePuzzle>();
    WireWordChip(chip);
    chip.coinTemplate = BuildWordCoin;
}

}  // namespace lexmoor
