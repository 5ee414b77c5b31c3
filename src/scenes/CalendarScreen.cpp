/*
 * Assembles the daily challenge's node tree and hands its parts to the components that run it.
 * BuildCalendarScreen adds the controller's screen, then builds the month card with its header,
 * day grid and reward track, and last the buttons, which hang from that card. The controller,
 * panel, view and reward items receive pointers to the nodes they change later, so a part that is
 * moved or renamed here must still be assigned to its field. Day cells are not built here: the
 * panel gets a template for them.
 */
#include "scenes/CalendarScreen.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Pieces.h"
#include "screens/calendar/CalendarController.h"
#include "screens/calendar/CalendarPanel.h"
#include "screens/calendar/CalendarView.h"
#include "screens/calendar/DateItem.h"
#include "screens/calendar/RewardItem.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr Vec2 kDaySize{120, 128};
constexpr Color kAmber = Color::Hex(0xffab1a);

void BuildDay(Node& cell) {
    // Anchor and pivot are both the top left corner, so a cell's position is the offset of its
    // corner from the grid's.
    DateItem& day = cell.SetAnchor(anchor::kTopLeft).SetPivot(anchor::kTopLeft).SetSize(kDaySize).Add<DateItem>();
    // Entry 0 is the plain cell, which the background starts with, and entry 1 is today's.
    day.Sprites = {skin::Sprite("day_cell"), skin::Sprite("day_today")};
    day.BG = &cell.Add<Image>(day.Sprites[0]);
    day.Star = &Sprite(cell, "star", {{0, 30}, {52, 52}});
    day.text = &InkText(cell, {}, 44);
    // The label has no size of its own and is stretched over the whole cell.
    day.text->node().Stretch();
}

void BuildHeader(CalendarPanel& panel) {
    Node& header = panel.node().AddChild("Header").SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    header.Add<Image>(skin::Sprite("dialog_header")).SetBorderScale(0.8f);
    panel.header = &header;

    // Year, month, day: the one order that reads the same everywhere.
    const auto field = [&](float x, float width) { return &Title(header, {{x, 0}, {width, 76}, anchor::kLeft}, 58); };
    panel.YearText = field(130, 160);
    field(226, 30)->SetText(u"·");
    panel.MonthText = field(280, 76);
    field(334, 30)->SetText(u"·");
    panel.DayText = field(392, 76);

    Sprite(header, "star", {{-268, 2}, {68, 68}, anchor::kRight});
    panel.ProgressText = &Title(header, {{-136, 0}, {180, 76}, anchor::kRight}, 56);
}

void BuildGrid(CalendarPanel& panel) {
    Node& grid = panel.node().AddChild("Days").SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    // The flat theme's days are white, so they need a well to stand out from the card.
    if (GameData::Theme() == 0) Sheet(grid, "Well", {-14, -6, -14, -4}).Add<Image>(skin::kWell, 30.f);
    panel.DateRoot = &grid;
    // Stored and not called: the panel can make as many cells from it as it needs.
    panel.dayTemplate = BuildDay;

    const Phrase weekdays[] = {{"weekday_0", u"Sun"}, {"weekday_1", u"Mon"}, {"weekday_2", u"Tue"},
                               {"weekday_3", u"Wed"}, {"weekday_4", u"Thu"}, {"weekday_5", u"Fri"},
                               {"weekday_6", u"Sat"}};
    // The first heading is at x = 60, half the width of a day, and the others follow at the pitch
    // of the day cells, which keeps headings and columns in line.
    for (float x = kDaySize.x / 2; const Phrase& weekday : weekdays) {
        Say(InkText(grid, {{x, 30}, {DateItem::kPitch.x, 44}, anchor::kTopLeft}, 32, skin::kSoftInk), weekday);
        x += DateItem::kPitch.x;
    }
}

RewardItem& BuildReward(Node& track, int tier) {
    constexpr Spot kBox{{}, {132, 132}};
    Node& item = Box(track, "Reward", {{0, 88}, kBox.size});
    // The tier counts from 0 while the pictures count from 1, so tier 0 shows `gift_1` and, once
    // claimed, `gift_1_open`.
    RewardItem& reward = item.Add<RewardItem>(tier);

    Node& ready = Sheet(item, "Ready");
    Node& glow = Sprite(ready, "glow", {{}, {250, 250}}, kAmber).node();
    auto& pulse = glow.Add<GUIScaleSequenceAnimation>();
    // The glow shrinks to three quarters and grows back, 1.2 seconds for a full pulse, and starts
    // whenever its node is enabled.
    pulse.allSequence = {{{0.75f, 0.75f}, 0.6f}, {{1, 1}, 0.6f}};
    pulse.isLoop = pulse.PlayOnEnable = true;
    Sprite(ready, "badge_alert", {{66, 52}, {48, 48}});

    reward.closedBox = &Sprite(item, Format("gift_{0}", tier + 1), kBox).node();
    Node& claimed = Sprite(item, Format("gift_{0}_open", tier + 1), kBox).node();
    Sprite(claimed, "badge_check", {{44, -40}, {56, 56}});
    // The order matters to code that indexes the list: claimed is 0 and ready is 1.
    reward.Flag = {&claimed, &ready};

    Sprite(item, "star", {{-26, -138}, {42, 42}});
    reward.limitText = &InkText(item, {{30, -140}, {60, 48}}, 38).SetAlignment(anchor::kLeft);
    // Full alpha when disabled, so a gift that can't be claimed yet doesn't look faded. The tier
    // is passed on to the handler with the tap.
    reward.RewardBtn = &MakeButton(item).SetDisabledAlpha(1).Bind("RewardItem.OnDailyRewardClick", &reward,
                                                                  &RewardItem::OnDailyRewardClick, tier);
    return reward;
}

void BuildRewards(CalendarPanel& panel) {
    Node& row = panel.node().AddChild("Rewards").SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
    panel.RewardRt = &row;
    panel.ProgressImage = &ProgressBar(row, {{-20, -32}, {820, 30}}, kAmber);
    // The rewards are placed on the bar's track, not on the row, so they keep their place relative
    // to the bar.
    Node& track = *panel.ProgressImage->node().Parent();
    // Added in order of tier, so a reward's index in the list is its tier.
    for (int tier = 0; tier < Calendar::kTierCount; ++tier) panel.RewardList.emplace_back(&BuildReward(track, tier));
}

Node& BuildPanel(CalendarController& controller) {
    // The panel's lower edge follows the month; its top stays just under the HUD.
    Node& stage = Box(controller.node(), "Stage", {{0, -24}});
    // The offsets give a card 1000 wide and 1245 high, reaching further up from the stage than
    // down.
    Node& card = Card(stage, "Month", {}).SetOffsets({-500, -445}, {500, 800});
    CalendarPanel& panel = card.Add<CalendarPanel>();
    panel.controller = &controller;
    panel.coinTemplate = FlyingCoin;
    BuildHeader(panel);
    BuildGrid(panel);
    BuildRewards(panel);

    // Midway between the card and the play button at its highest (over a banner ad), clear of both.
    panel.TipObj = &Shape(card, {{0, -42}, {880, 56}, anchor::kBottom}, skin::kInk.WithAlpha(0.85f)).node();
    Say(InkText(*panel.TipObj, {{}, {840, 52}}, 36, kWhite), {"daily_solved", u"Solved! A new puzzle comes tomorrow."});
    return card;
}

void BuildDeveloperButtons(CalendarView& view) {
    // Shares the look and the naming of the three buttons. The handler is a member of the view,
    // which must therefore outlive them, and it does as their parent.
    const auto add = [&](const char* action, TextView caption, Vec2 position, void (CalendarView::*handler)()) {
        const Pill pill = PillButton(view.node(), {position, {230, 80}}, PillColor::Grey);
        pill.label.SetText(caption);
        pill.button.Bind(Format("CalendarView.{0}", action), &view, handler).SetPadding(0);
    };
    add("OnResetBtnClick", u"Unsolve", {-410, -150}, &CalendarView::OnResetBtnClick);
    add("OnResetRewardBtnClick", u"Unclaim", {-410, -250}, &CalendarView::OnResetRewardBtnClick);
    add("OnNextDayBtnClick", u"Next day", {410, -200}, &CalendarView::OnNextDayBtnClick);
}

void BuildButtons(CalendarController& controller, Node& card) {
    // A point on the card's lower edge. The positions of the buttons count from it, so they move
    // with that edge when the card changes height; a negative y lies below the card.
    CalendarView& view = Box(card, "Buttons", {.anchor = anchor::kBottom}).Add<CalendarView>();
    view.Background = &Sprite(view.node(), "glow", {{0, -190}, {1000, 420}}, skin::kShadow).node();

    const Pill play = PillButton(view.node(), {{}, {540, 156}}, PillColor::Green, UIAFX::play_click);
    play.button.Bind("CalendarView.OnPlayBtnClick", &view, &CalendarView::OnPlayBtnClick);
    // The view gets the label, to change the caption, and the controller gets the whole button.
    view.PlayBtnText = &play.label;
    controller.PlayBtn = &play.button.node();
    // Without the test flag these buttons are not created at all, rather than hidden.
    if (GameConfig::IsShowTestBtn) BuildDeveloperButtons(view);
}

}  // namespace

void BuildCalendarScreen(MainScene& scene) {
    CalendarController& controller = scene.AddScreen<CalendarController>(SceneType::Calendar);
    Node& screen = controller.node();
    Sheet(screen, "Background").Add<Image>(LoadPicture("Backgrounds/DUSK")).SetFit(ImageFit::Cover);
    Say(Title(screen, {{0, -90}, {440, 90}, anchor::kTop}, 52), {"daily_challenge", u"Daily Challenge"});
    // The card must exist first, since the buttons are its children; BuildPanel runs before the
    // call as its argument.
    BuildButtons(controller, BuildPanel(controller));
}

}  // namespace lexmoor
