/*
 * Builds the chapter select screen: a backdrop with its title, a pool of series buttons, and a
 * list of chapter rows that are used over again. Rows and buttons come from templates that make
 * the nodes and leave pointers to them in a `ChapterSelectViewCell` or `WordSetBtn`, which shows
 * the data later. The backdrop and the series buttons read the theme while they are being built,
 * so a change of theme does not restyle nodes that already exist.
 */
#include "data/GameData.h"
#include "engine/ui/Layouts.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "scenes/progress/ProgressScreens.h"
#include "scenes/progress/RoundButton.h"
#include "screens/chapters/ChapterListParts.h"
#include "screens/chapters/ChapterSelectView.h"
#include "screens/chapters/ChapterSelectViewCell.h"
#include "screens/chapters/SelectChapterViewController.h"
#include "screens/chapters/WordSetObjectPool.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr float kHeaderHeight = 180;
/// Lets the last row scroll clear of a banner.
constexpr float kFooterRoom = 170;
constexpr Vec2 kCardSize{1000, 416};
constexpr Color kNight = skin::kShadow.WithAlpha(1);

/// In the order of the chapters, which then go round again.
constexpr const char* kRowPictures[] = {"RISE",  "PINE", "ARCH", "DUSK",  "WIND",  "BEACH", "PEAK",
                                        "FROST", "FALL", "LUSH", "COAST", "PETAL", "FLOW",  "SUN"};

// Five turns of 0.1 s, half a second in all. The angles are absolute and not added up, so the
// swings narrow from 18 to 14 and the last step leaves the lock upright.
Component& AddLockShake(Node& lock) {
    auto& shake = lock.Add<GUIRotateSeqenceAnimation>();
    for (const float degrees : {18, -18, 14, -14, 0}) {
        shake.allSequence.push_back({degrees, 0.1f, RotateMode::To, Ease::InOutSine, {}});
    }
    shake.PlayOnEnable = true;
    return shake;
}

Component& AddLockSwell(Node& lock) {
    auto& swell = lock.Add<GUIScaleSequenceAnimation>();
    // The two steps take 0.28 + 0.22 = 0.5 s, as long as the other theme's shake.
    swell.allSequence = {{{1.45f, 1.45f}, 0.28f}, {{}, 0.22f}};
    swell.PlayOnEnable = true;
    return swell;
}

void SeriesButton(Node& node) {
    const bool isFlat = GameData::Theme() == 0;
    node.SetSize({WordSetBtn::kPitch, WordSetBtn::kPitch});
    // The two button types are siblings, so one branch is cast to their base to give the
    // conditional a common type.
    WordSetBtn& series = isFlat ? static_cast<WordSetBtn&>(node.Add<WordSetBtn_0>()) : node.Add<WordSetBtn_1>();
    series.completeCircleSize = {152, 152};
    series.playingCircleSize = {154, 154};
    series.lockedCircleSize = {120, 120};

    // Drawn at the completed size, which must therefore be set before this call. The other two
    // sizes are only stored in the button.
    const RoundButton parts =
        BuildRoundButton(series, series.completeCircleSize, isFlat ? Vec2{180, 180} : Vec2{172, 172});
    // The glossy skin stands a little above its shadow.
    const Vec2 middle{0, isFlat ? 0 : 5};
    series.circleRT = &parts.circle.SetPosition(middle);
    series.circleImage = &parts.disc;
    series.shadow = &parts.shadow;
    series.AnimateCircle = &parts.ring;
    series.btn = &parts.button.SetDisabledAlpha(1).Bind("WordSetBtn.GoToThisSet", &series, &WordSetBtn::GoToThisSet);
    // Nearly as wide as the disc at its middle, and shrinking a little further, for the longest names.
    series.wordSetNameText = &InkText(parts.face, {middle, {148, 96}}, 38).SetWeight(FontWeight::Black).SetBestFit(20);

    series.lockImage = &Sprite(parts.face, "icon_lock", {middle, {66, 66}}, kNight.WithAlpha(0.55f));
    series.LockAnim = isFlat ? &AddLockShake(series.lockImage->node()) : &AddLockSwell(series.lockImage->node());
    // Both lock animations play on being enabled, so switching the component on is what starts
    // them. Left enabled, every new button would move its lock at once.
    series.LockAnim->SetEnabled(false);
}

void AddHeading(Node& card, ChapterSelectViewCell& cell) {
    // Many pictures are pale at the top. The scrim is solid under the card's rounded top corners, which a band of the
    // same radius follows, and fades out before the lower ones; cropping the narrow fade sprite to the card's corners
    // would stretch a few pixels over them, square.
    constexpr float kBand = 56;
    const Color scrim = kNight.WithAlpha(0.66f);
    // The pieces meet 56 below the card's top: this one is inset by 416 - 56 = 360 from the
    // bottom, the next by 56 from the top. As both are translucent, an overlap would show as a
    // darker stripe and a gap as a lighter one.
    Sheet(card, "ScrimTop", {0, 0, 0, kCardSize.y - kBand}).Add<Image>(skin::Sprite("rounded_top"), scrim);
    Sheet(card, "Scrim", {0, kBand, 0, 0}).Add<Image>(skin::Sprite("fade"), scrim);
    // The insets leave 416 - 28 - 288 = 100 of height, which is that of the two text boxes.
    Node& heading = Sheet(card, "Heading", {44, 28, 44, kCardSize.y - 128});
    cell.chapterNameText = &Title(heading, {{}, {560, 100}}, 76);
    cell.chapterProgressText = &LightText(heading, {{}, {330, 100}}, 46);
}

void AddTray(Node& card, ChapterSelectViewCell& cell) {
    Node& shelf = Sheet(card, "Shelf", {0, 0, 0, 18});
    cell.wordSetTrayIMGRt = &shelf.AddChild("Tray");

    Node& buttons = cell.wordSetTrayIMGRt->AddChild("Buttons");
    buttons.Add<Image>(kNight.WithAlpha(0.5f), kFullyRound);
    GridLayout& grid = buttons.Add<GridLayout>(Vec2{WordSetBtn::kPitch, WordSetBtn::kPitch});
    grid.padding = {6, 15, 6, 15};
    // The number of series is not known here, so the grid, and with it the dark pill behind the
    // buttons, takes its size from the buttons it is given.
    grid.fitWidth = grid.fitHeight = true;
    cell.wordsetGrid = &grid;

    cell.chapterCompletedBadge = &Sprite(Sheet(shelf, "BadgeRail", {28, 0, 28, 36}), "trophy", {{}, {96, 96}});
}

void AddBanner(Node& card, ChapterSelectViewCell& cell) {
    Node& ribbon = Sprite(card, "ribbon", {{0, 20}, {940, 160}}, skin::kAccent).node();
    // Starts at alpha 0, so the ribbon is there but unseen until the cell fades it in.
    cell.CompletedChapterCanvasGroup = &ribbon.Add<CanvasGroup>(0);
    cell.CompleteChapterText = &Title(ribbon, {{0, 14}, {700, 100}}, 66);
}

// One row serves many chapters in turn, so nothing chapter-specific may be set here; the picture
// is left without a sprite and the texts without words. The banner comes last, to lie over the
// heading and the tray.
void ChapterRow(Node& row) {
    row.SetSize({ChapterSelectView::rowWidth, ChapterSelectView::rowHeight});
    ChapterSelectViewCell& cell = row.Add<ChapterSelectViewCell>();
    row.Add<OnCellScroll>();

    Node& card = Box(row, "Card", {{}, kCardSize});
    DropShadow(card);
    cell.bgImg = &Sheet(card, "Picture").Add<Image>().SetCornerRadius(skin::kCardRadius);
    // Lies straight on the picture with the same corner radius, and under all that follows, so it
    // colours the picture but not the texts or buttons.
    cell.bgImgColorMask = &Sheet(card, "Tint").Add<Image>(Color::Hex(0x16246b), skin::kCardRadius);
    AddHeading(card, cell);
    AddTray(card, cell);
    AddBanner(card, cell);
}

void AddBackdrop(Node& screen) {
    const bool isFlat = GameData::Theme() == 0;
    // Negative insets spread it 4 past each edge, so no gap shows along the screen's border.
    Node& backdrop = Sheet(screen, "Backdrop", Insets::All(-4));
    backdrop.Add<Image>(Color::Hex(isFlat ? 0x303d75 : 0x1d2a5e), 0.f);
    if (!isFlat) Sheet(backdrop, "Sky").Add<Image>(skin::Sprite("fade"), Color::Hex(0x2670c4));
    // Half the header's height down, -180 / 2 = -90, puts the title in the middle of the strip
    // that the list leaves free.
    Say(Title(screen, {{0, -kHeaderHeight / 2}, {480, 100}, anchor::kTop}, 64), {"chapters_title", u"Chapters"});
}

}  // namespace

void BuildChapterSelectScreen(MainScene& scene) {
    auto& controller = scene.AddScreen<SelectChapterViewController>(SceneType::ChapterSelect);
    // `RISE` becomes `Backgrounds/Rows/RISE`. The order is kept, so a name put in the middle
    // shifts the pictures of the chapters after it.
    for (const char* name : kRowPictures) controller.chapterbgSprites.push_back(Format("Backgrounds/Rows/{0}", name));
    Node& screen = controller.node().SetActive(true);
    ChapterSelectView& view = screen.Add<ChapterSelectView>();
    AddBackdrop(screen);

    Node& pool = screen.AddChild("SeriesButtons");
    pool.Add<ObjectPoolSimple>(SeriesButton);
    pool.Add<WordSetObjectPool>();

    // Built switched off and handed to the view as `list`, so the rows stay hidden until it is
    // switched on.
    Node& list = Sheet(screen, "List", {0, kHeaderHeight, 0, 0}).SetActive(false);
    list.Add<Mask>();
    view.list = &list.Add<RecyclingList>(list.AddChild("Rows"), ChapterRow, ChapterSelectView::rowHeight,
                                         Insets{0, 0, 0, kFooterRoom});
    list.Add<InitOnStart>();
    // Added last, so that once switched on it lies over the list and the backdrop and takes the
    // touches meant for them.
    view.blockLayer = &Sheet(screen, "BlockLayer").SetActive(false).Add<TouchArea>().node();
}

}  // namespace lexmoor
