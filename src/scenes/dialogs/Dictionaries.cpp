/*
 * Builds the popups for word meanings: a paged dictionary, a simpler one for one or two words, and
 * the list of bonus words with its detail popup. Each builder makes a frame, fills the body, and
 * gives the controller pointers to the parts it drives. For parts whose number is not known yet,
 * the controller gets a function that dresses an empty node. The roots of the three main popups
 * are left with the HUD, and the detail popup's root with the bonus list.
 */
#include "engine/ui/Layouts.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/dialogs/PopupFrame.h"
#include "scenes/kit/Pieces.h"
#include "screens/dictionary/BonusDictionaryViewController.h"
#include "screens/dictionary/DictionaryViewController.h"
#include "screens/dictionary/SimpleDictionaryViewController.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/ScrollViews.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr float kDialogWidth = 1000;
constexpr float kHeaderRoom = 160;
constexpr float kMeaningFontSize = 44;
// The row's centre is 10 plus half its height above the bottom of the body, so it covers 10 to
// 120.
constexpr float kOperateHeight = 110;
constexpr Vec2 kArrowSize{110, 110};

/// A text that scrolls up and down inside `parent` when it is longer than that.
Label& ScrolledText(Node& parent, Insets insets, ScrollView** scroll = nullptr) {
    // The mask on the window cuts off whatever part of the longer content lies outside it.
    Node& window = Sheet(parent, "Window", insets);
    window.Add<Mask>();
    // Anchored to both top corners, the content takes the window's width, and with its pivot at
    // the top it grows downwards as the text gets longer.
    Node& content = window.AddChild("Content").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    Label& text = content.Add<Label>(u"", kMeaningFontSize, skin::kInk).SetWrap(true).SetAlignment(anchor::kTopLeft);
    // Only the height follows the text. The width has to stay the window's, or the lines would
    // have nothing to wrap against.
    content.Add<SizeFitter>(text, false, true);
    auto& view = window.Add<GUIScrollRect>(content, Axis::Vertical);
    // Callers that don't need the scroll view leave `scroll` null and nothing is written.
    if (scroll) *scroll = &view;
    return text;
}

/// The page runs down behind the arrows' row, so its text ends above them and scrolls there.
void MeaningPage(Node& page) { ScrolledText(page, {30, 0, 30, kOperateHeight - 10}); }

// Dresses one empty node as a page dot. It holds no state, so it can be used for any number of
// dots.
void Dot(Node& dot) {
    dot.SetSize({30, 30});
    dot.Add<Image>(kWhite, kFullyRound);
}

// The side follows from the anchor: one at the left is moved 80 inwards to the right, any other 80
// to the left. A disc of 110 thus keeps 25 clear of the row's end. The icon names the node, and
// the button is the disc itself, so a tap beside the icon counts too.
Node& Arrow(Node& parent, std::string_view icon, Vec2 anchor, DictionaryViewController& controller,
            std::string_view handler, void (DictionaryViewController::*tap)()) {
    // The HUD's see-through disc turns grey on a card, too pale behind a white arrow: this one is filled.
    Node& disc = Box(parent, std::string(icon), {{anchor.x < 0.5f ? 80.f : -80.f, 0}, kArrowSize, anchor});
    Shape(disc, {{}, kArrowSize}, skin::kAccent);
    Sprite(disc, icon, {{}, kArrowSize * 0.62f});
    return MakeButton(disc).Bind(Format("DictionaryViewController.{0}", handler), &controller, tap).node();
}

void BuildMainDictionary(MainScene& scene) {
    // The height follows the page size: 160 for the header, one page, and 40 that covers the 10
    // above the page with 30 to spare below it. A change to `oneWordSize` therefore resizes the
    // popup as well.
    const Vec2 size{kDialogWidth, kHeaderRoom + DictionaryViewController::oneWordSize.y + 40};
    const auto frame = AddPopup<DictionaryViewController>(scene, "DictionaryViewController", size);
    DictionaryViewController* controller = &frame.controller;
    controller->CurLookupWordText = &frame.dialog.title;
    controller->curColor = skin::kAccent;
    controller->notCurColor = skin::kWell;

    Node& area = Box(frame.dialog.body, "Pages",
                     {{0, -(10 + DictionaryViewController::oneWordSize.y / 2)},
                      DictionaryViewController::oneWordSize,
                      anchor::kTop});
    // The pages lie side by side in one wide strip, and the mask leaves only the one within the
    // area visible.
    area.Add<Mask>();
    controller->ContentRt = &area;
    Node& pages = area.AddChild("Content").SetAnchors(anchor::kTopLeft, anchor::kTopLeft).SetPivot(anchor::kTopLeft);
    // A cell is exactly as large as the area and there is no spacing, so moving the strip by one
    // page width brings the next page squarely into view.
    auto& grid = pages.Add<GridLayout>(DictionaryViewController::oneWordSize, Vec2{}, 1000);
    // The strip takes its size from its pages, which are added later, so the scrolling range grows
    // with them.
    grid.fitWidth = grid.fitHeight = true;
    grid.alignment = anchor::kTopLeft;
    controller->wordScrollView = &grid;
    controller->scrollView = &area.Add<UIScrollView>(pages);
    controller->wordMeaningTemplate = MeaningPage;

    Node& operate = Box(frame.dialog.body, "Operate",
                        {{0, 10 + kOperateHeight / 2}, {kDialogWidth, kOperateHeight}, anchor::kBottom});
    controller->operatePanel = &operate;
    Node& dots = Box(operate, "Dots", {{}, {600, 40}});
    // Dots are 30 wide with 22 between them: eleven take 550 of the box's 600, and twelve would
    // need 602.
    dots.Add<StackLayout>(Axis::Horizontal, 22);
    controller->scrollIndicatorTransfrom = &dots;
    controller->indicatorTemplate = Dot;
    controller->previousBtn = &Arrow(operate, "icon_left", anchor::kLeft, *controller, "previousWord",
                                     &DictionaryViewController::previousWord);
    controller->nextBtn =
        &Arrow(operate, "icon_right", anchor::kRight, *controller, "nextWord", &DictionaryViewController::nextWord);
    scene.hud.MainDictionaryPage = &frame.root;
}

// One of the two word buttons, with `index` 0 on the left at -210 and 1 on the right at 210. The
// index also picks the slots in the controller's arrays, so no other value fits.
Node& WordButton(Node& parent, SimpleDictionaryViewController& controller, int index) {
    constexpr Vec2 kSize{380, 110};
    Node& node = Box(parent, "Word", {{(index - 0.5f) * 420, 0}, kSize});
    // Made before the well, which covers all but a rim of 8 on each side. The corner radius is 8
    // larger as well, 60 against 52, which keeps the rim even round the corners.
    controller.btnAroundImages[index] = &Shape(node, {{}, kSize + Vec2{16, 16}}, skin::kAccent, 60);
    Shape(node, {{}, kSize}, skin::kWell, 52);
    controller.twoWordTexts[index] = &InkText(node, {{}, kSize - Vec2{40, 20}}, 50).SetWeight(FontWeight::Black);
    MakeButton(node).Bind(
        "SimpleDictionaryViewController.lookupThisWord", &controller,
        [&controller, index] { controller.lookupThisWord(index); }, index);
    return node;
}

void BuildSimpleDictionary(MainScene& scene) {
    const auto frame =
        AddPopup<SimpleDictionaryViewController>(scene, "SimpleDictionaryViewController", {kDialogWidth, 1200});
    SimpleDictionaryViewController* controller = &frame.controller;
    Say(frame.dialog.title, {"dictionary_title", u"Meanings"});

    // Both headers fill the same box and neither is hidden here: choosing between them is left to
    // the controller.
    Node& header = Box(frame.dialog.body, "Header", {{0, -80}, {kDialogWidth, 140}, anchor::kTop});
    controller->singleWordObject = &Sheet(header, "One");
    controller->singleText = &InkText(*controller->singleWordObject, {{}, {800, 100}}, 64).SetWeight(FontWeight::Black);
    controller->twoWordsObject = &Sheet(header, "Two");
    for (int index = 0; index < 2; ++index) WordButton(*controller->twoWordsObject, *controller, index);

    ScrollView* scroll = nullptr;
    // The header covers 10 to 150 below the top of the body, so the text begins at 170, clear of
    // it.
    controller->explanationText = &ScrolledText(frame.dialog.body, {50, 170, 50, 30}, &scroll);
    controller->explanationScrollRect = scroll;
    scene.hud.simpleDictionary = &frame.root;
}

// Dresses an empty node as one row of the bonus list. The component sits on the row itself, so
// each row's button calls its own word.
void BonusItem(Node& item) {
    constexpr Vec2 kSize{820, 110};
    // The row is 16 taller than the shape drawn in it. The column is given no spacing, so this is
    // what separates the words.
    item.SetSize({kSize.x, kSize.y + 16});
    auto& word = item.Add<BonusDictionaryItem>();
    Shape(item, {{}, kSize}, skin::kWell, 40);
    Sprite(item, "icon_book", {{-76, 0}, {64, 64}, anchor::kRight}, skin::kSoftInk);
    word.WordText = &InkText(item, {{}, {600, 80}}, 52).SetWeight(FontWeight::Black);
    MakeButton(item).Bind("BonusDictionaryItem.checkDetail", &word, &BonusDictionaryItem::checkDetail);
}

void BuildBonusDictionary(MainScene& scene) {
    const auto frame =
        AddPopup<BonusDictionaryViewController>(scene, "BonusDictionaryViewController", {kDialogWidth, 1150});
    BonusDictionaryViewController* list = &frame.controller;
    Say(frame.dialog.title, {"bonus_title", u"Bonus words"});
    Node& window = Sheet(frame.dialog.body, "Window", {40, 30, 40, 40});
    window.Add<Mask>();
    Node& items = window.AddChild("Items").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    auto& column = items.Add<StackLayout>(Axis::Vertical);
    // Lets the column grow with its rows, so that the scroll view has the full length to move
    // through.
    column.fitHeight = true;
    column.alignment = anchor::kTop;
    window.Add<ScrollView>(items, Axis::Vertical);
    list->wordItemTransform = &items;
    list->itemTemplate = BonusItem;

    // A second popup for a single word. The HUD is not told of it: only the list holds its root.
    const auto over = AddPopup<BonusDictionaryDetailViewController>(scene, "BonusDictionaryDetailViewController",
                                                                    {kDialogWidth, 1000});
    BonusDictionaryDetailViewController* detail = &over.controller;
    detail->WordText = &over.dialog.title;
    detail->wordDetailText = &ScrolledText(over.dialog.body, {50, 40, 50, 30});
    list->detailObject = &over.root;
    scene.hud.BonusWordDictionaryPage = &frame.root;
}

}  // namespace

void BuildDictionaries(MainScene& scene) {
    BuildMainDictionary(scene);
    BuildSimpleDictionary(scene);
    BuildBonusDictionary(scene);
}

}  // namespace lexmoor
