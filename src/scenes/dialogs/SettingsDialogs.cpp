/*
 * Builds the settings dialogs and the language dialog under the scene's root, leaves each
 * inactive, and stores pointers to them in scene.hud. BuildSettingsDialogs is the way in: it calls
 * BuildSettingsDialog once for each pairing of reading direction and place, then
 * BuildLanguageDialog once. Both start from AddPopup, which gives them a framed popup with its
 * controller, and fill its body with rows whose buttons are bound to that controller or to a
 * SettingView. A Side value passes down to the switch rows and settles which edge their positions
 * are measured from.
 */
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/dialogs/PopupFrame.h"
#include "scenes/kit/Pieces.h"
#include "screens/settings/LanguageDilogController.h"
#include "screens/settings/SettingViewController.h"
#include "services/SupportMail.h"
#include "shell/hud/UIViewController.h"
#include "shell/uikit/UISwitchButton.h"

namespace lexmoor {
namespace {

using namespace kit;

constexpr float kDialogWidth = 920;
// The same 160 that DialogFrame keeps for its header, above the body. If that changes, this has to
// follow, since both dialog heights are summed from it.
constexpr float kHeaderRoom = 160;
constexpr float kRowWidth = 780;
constexpr float kSwitchRowHeight = 150;
constexpr float kLinkHeight = 130;
constexpr float kLinkGap = 34;
constexpr float kPadding = 50;

/// Each language in its own name and script.
constexpr std::array<std::u16string_view, kLanguageCount> kOwnNames{
    u"English",   u"Deutsch", u"Français", u"Español", u"Italiano", u"Nederlands", u"Dansk",
    u"Português", u"Polski",  u"Svenska",  u"Čeština", u"Magyar",   u"日本語",     u"Suomi",
    u"Norsk",     u"Русский", u"ไทย",      u"हिन्दी",   u"العربية"};

/// Which way a dialog reads. In Arabic the rows run from the right.
struct Side {
    bool mirrored;

    // Positions are taken from the start edge and signed by Inwards: a distance of 80 is +80 from
    // the left edge, or -80 from the right edge when mirrored.
    Vec2 Start() const { return mirrored ? anchor::kRight : anchor::kLeft; }
    Vec2 End() const { return mirrored ? anchor::kLeft : anchor::kRight; }
    /// From the start towards the end.
    float Inwards(float distance) const { return mirrored ? -distance : distance; }
};

/// A track that shows its state by its picture, with the knob at the end that the state is at.
UISwitchButton& SwitchFace(Node& parent, Side side) {
    constexpr Vec2 kTrack{160, 88};
    // Half the track is 80 and half the knob 40, so 36 of travel leaves 4 between the knob and the
    // track's end. Mirrored, it is -36, which puts the knob of the "on" picture at the left.
    const float kKnobTravel = side.Inwards(36);
    // The centre lies 30 plus half the track from the end edge, 110 in all, so the track stops 30
    // short of it.
    Node& face = Box(parent, "Switch", {{side.Inwards(-(30 + kTrack.x / 2)), 0}, kTrack, side.End()});
    auto& look = face.Add<UISwitchButton_1>();
    const auto state = [&](std::string_view track, float knobX) -> Node& {
        Node& node = Sheet(face, std::string(track));
        Sprite(node, track, {{}, kTrack});
        Sprite(node, "switch_knob", {{knobX, 0}, {80, 80}});
        return node;
    };
    look.onObj = &state("switch_on", kKnobTravel);
    look.offObj = &state("switch_off", -kKnobTravel);
    return look;
}

// What differs from one switch row to the next. `handler` only goes into the action's name, while
// `tap` is the method bound to the button, so keep the two on the same method.
struct SwitchRow {
    std::string_view icon;
    Phrase name;
    std::string_view handler;
    void (SettingView::*tap)();
};

// Lays the row out from its start: icon from 40 to 120, name from 150 to 570, switch from 590 to
// 750 of the 780. The button is made on the switch's node, so the rest of the row takes no tap.
UISwitchButton& AddSwitchRow(Node& list, SettingView& view, Side side, const SwitchRow& row) {
    Node& node = Box(list, "Row", {{}, {kRowWidth, kSwitchRowHeight}});
    Shape(node, {{}, {kRowWidth, 124}}, skin::kWell, 36);
    Sprite(node, row.icon, {{side.Inwards(80), 0}, {80, 80}, side.Start()}, skin::kInk);
    Say(InkText(node, {{side.Inwards(150 + 210), 0}, {420, 80}, side.Start()}, 50).SetAlignment(side.Start()),
        row.name);
    UISwitchButton& look = SwitchFace(node, side);
    MakeButton(look.node()).Bind(Format("SettingView.{0}", row.handler), &view, row.tap);
    return look;
}

void AddLink(Node& list, SettingView& view, std::string_view icon, const Phrase& name, std::string_view handler,
             void (SettingView::*tap)()) {
    const Pill pill = PillButton(list, {{}, {kRowWidth - 120, kLinkHeight}}, PillColor::Blue, UIAFX::ui_click, icon);
    Say(pill.label, name);
    pill.button.Bind(Format("SettingView.{0}", handler), &view, tap);
}

/// The home screen's form has the language link. Elsewhere a level may be in play, whose finds and win would be saved
/// under the new language.
Node& BuildSettingsDialog(MainScene& scene, bool atHome, Side side) {
    const bool support = SupportMail::HasAddress();
    const bool privacy = SettingView::HasPrivacyPolicy();
    // Each bool counts as 0 or 1. The same three flags decide below which links are built, which
    // keeps the height in step with the rows.
    const int links = support + atHome + privacy;
    // Three switch rows, the gap of 20 under them and 164 for each link, besides header and
    // padding. With all three links that is 160 + 100 + 450 + 492 + 20 = 1222. A row added below
    // has to be counted here too.
    const float height = kHeaderRoom + 2 * kPadding + 3 * kSwitchRowHeight + links * (kLinkHeight + kLinkGap) + 20;

    const auto [dialog, controller, root] =
        AddPopup<SettingViewController>(scene, "SettingViewController", {kDialogWidth, height});
    Say(dialog.title, {"settings_title", u"Settings"});

    Node& list = Sheet(dialog.body, "List", Insets::All(kPadding));
    auto& column = list.Add<StackLayout>(Axis::Vertical, 0);
    column.alignment = anchor::kTop;
    auto& view = list.Add<SettingView>();
    view.settingViewController = &controller;
    view.soundBtn = &AddSwitchRow(
        list, view, side, {"icon_sound", {"settings_sound", u"Sound"}, "ChangeSound", &SettingView::ChangeSound});
    view.musicBtn = &AddSwitchRow(
        list, view, side, {"icon_music", {"settings_music", u"Music"}, "ChangeMusic", &SettingView::ChangeMusic});
    view.NotificationBtn = &AddSwitchRow(list, view, side,
                                         {"icon_bell",
                                          {"settings_reminder", u"Daily reminder"},
                                          "ChangeNotification",
                                          &SettingView::ChangeNotification});
    Box(list, "Gap", {{}, {10, 20}});

    // A link with no address to go to is not shown.
    if (support) {
        Box(list, "Gap", {{}, {10, kLinkGap}});
        AddLink(list, view, "icon_mail", {"settings_support", u"Contact us"}, "GetSupport", &SettingView::GetSupport);
    }
    if (atHome) {
        Box(list, "Gap", {{}, {10, kLinkGap}});
        AddLink(list, view, "icon_globe", {"settings_language", u"Language"}, "OpenLanguageDialog",
                &SettingView::OpenLanguageDialog);
    }
    if (privacy) {
        Box(list, "Gap", {{}, {10, kLinkGap}});
        AddLink(list, view, "icon_shield", {"settings_privacy", u"Privacy policy"}, "PrivacyPolicy",
                &SettingView::PrivacyPolicy);
    }
    return root;
}

// The slot takes the full pitch and the row 20 less, which makes the gap between rows. The well is
// added first, then the highlight with its check mark, then the name, so that the name lies over
// both.
LanguageItem& AddLanguageRow(Node& rows, LanguageDilogController& controller, int language) {
    constexpr Vec2 kRowSize{760, LanguageDilogController::kRowPitch - 20};
    Node& slot = Box(rows, "Language", {{}, {kRowSize.x, LanguageDilogController::kRowPitch}});
    Node& row = Box(slot, "Row", {{}, kRowSize});
    auto& item = row.Add<LanguageItem>();
    Shape(row, {{}, kRowSize}, skin::kWell, 36);
    item.Select = &Shape(row, {{}, kRowSize}, skin::kAction, 36).node();
    Sprite(*item.Select, "icon_check", {{-70, 0}, {72, 72}, anchor::kRight});
    // The centred name is 540 wide and ends at 650 of 760, just short of the check mark, which
    // begins at 654.
    item.text = &InkText(row, {{}, {kRowSize.x - 220, 90}}, 54, LanguageItem::kTextColor);
    item.text->SetText(Text(kOwnNames[language]));
    item.changeTextColor = true;
    // `language` is captured by value because the action runs long after this call has returned.
    // The controller is captured by reference and has to live as long as the button.
    MakeButton(row).Bind(
        "LanguageDilogController.SelectLanguage", &controller,
        [&controller, language] { controller.SelectLanguage(language); }, language);
    return item;
}

Node& BuildLanguageDialog(MainScene& scene) {
    // Room for about five and a half rows, so the last one in view is cut and the list can be seen
    // to go on.
    constexpr float kListHeight = 5.5f * LanguageDilogController::kRowPitch;
    const auto [dialog, controller, root] = AddPopup<LanguageDilogController>(
        scene, "LanguageDilogController", {kDialogWidth, kHeaderRoom + kListHeight + 2 * kPadding});
    Say(dialog.title, {"language_title", u"Language"});

    Node& window = Sheet(dialog.body, "Window", Insets::All(kPadding));
    window.Add<Mask>();
    Node& rows = window.AddChild("Rows").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    // The height is that of the whole list, not of the window, because this is the node that the
    // ScrollView is given to move behind the mask.
    rows.SetSizeDelta({0, kLanguageCount * LanguageDilogController::kRowPitch});
    rows.Add<StackLayout>(Axis::Vertical).alignment = anchor::kTop;
    controller.Grid = &window.Add<ScrollView>(rows, Axis::Vertical);
    // The index picks the name in kOwnNames, the slot in `items` and the argument of
    // SelectLanguage, so all three must keep the same order of languages.
    for (int language = 0; language < kLanguageCount; ++language) {
        controller.items[language] = &AddLanguageRow(rows, controller, language);
    }
    return root;
}

}  // namespace

void BuildSettingsDialogs(MainScene& scene) {
    // Pages 0 and 1 read from the left, at home and away from it; 2 and 3 are the mirrored pair.
    // Code that picks a page has to use the same sum.
    for (const bool mirrored : {false, true}) {
        for (const bool awayFromHome : {false, true}) {
            scene.hud.settingPage[2 * mirrored + awayFromHome] = &BuildSettingsDialog(scene, !awayFromHome, {mirrored});
        }
    }
    scene.hud.LanguageDialogObj = &BuildLanguageDialog(scene);
}

}  // namespace lexmoor
