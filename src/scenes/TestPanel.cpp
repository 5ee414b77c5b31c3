/*
 * Builds the developers' layer: a panel of test actions, a tab that shows and hides it, and two
 * overlays. The buttons come from a table and share one running cell number with the text fields,
 * so the order of the code decides the layout. Taps go to a single `TestMode` on the panel.
 * Without the `developer` setting no node is added at all.
 */
#include "scenes/TestPanel.h"

#include "engine/ui/TextField.h"
#include "platform/Platform.h"
#include "scenes/kit/Pieces.h"
#include "services/TestMode.h"
#include "services/developer/DebugOverlays.h"

// Only developers read these texts, so they are not translated.

namespace lexmoor {
namespace {

// Twelve cells fill six rows. The last row is centred 880 below the top and ends at 938, while the
// note at the foot begins at 995, so a seventh row, ending at 1074, would run into it.
constexpr Vec2 kPanelSize{900, 1180};
constexpr Vec2 kCellSize{390, 116};
// Cells are 390 wide and their centres 414 apart, which leaves 24 between the columns.
constexpr float kColumnOffset = 207;
constexpr float kRowPitch = 136;

// The name becomes part of the binding's text, "TestMode." and then the name, while the caption is
// what the button shows.
struct Action {
    const char* name;
    TextView caption;
    void (TestMode::*handler)();
};

/// In reading order.
constexpr Action kActions[] = {
    {"PreviousLevel", u"Previous level", &TestMode::PreviousLevel},
    {"NextLevel", u"Next level", &TestMode::NextLevel},
    {"HintAWord", u"Reveal a word", &TestMode::HintAWord},
    {"UnlockToLastLevel", u"Unlock all", &TestMode::UnlockToLastLevel},
    {"Add100000Coin", u"+500 coins", &TestMode::Add100000Coin},
    {"OnItemAddBtnClick", u"+1 hint and fan", &TestMode::OnItemAddBtnClick},
    {"SetSwap", u"Reverse swipes", &TestMode::SetSwap},
    {"SetSpainHide", u"Spanish Hide", &TestMode::SetSpainHide},
};

/// Counted in reading order, two to a row.
kit::Spot Cell(int index) {
    // Whole-number division gives the row. Cell 5 is odd and in row 2, so it lies at 207, -472.
    return {{index % 2 == 0 ? -kColumnOffset : kColumnOffset, -200 - kRowPitch * (index / 2)}, kCellSize, anchor::kTop};
}

void AddAction(Node& panel, int cell, TestMode& mode, const Action& action, kit::PillColor color) {
    const kit::Pill pill = kit::PillButton(panel, Cell(cell), color);
    pill.label.SetFontSize(42).SetText(action.caption);
    pill.button.Bind(std::string("TestMode.") + action.name, &mode, action.handler);
}

TextField& AddField(Node& panel, int cell, std::string name, Text placeholder) {
    Node& well = kit::Shape(panel, Cell(cell), skin::kWell, 24).node();
    TextField& field =
        well.Add<TextField>(kit::InkText(well, {{}, kCellSize - Vec2{40, 20}}, 42), std::move(placeholder));
    field.SetAction("TestMode." + name);
    return field;
}

Node& AddPanel(Node& root) {
    Node& panel = kit::Card(root, "TestPanel", {{}, kPanelSize});
    panel.Add<TouchArea>();
    TestMode& mode = panel.Add<TestMode>();
    kit::InkText(panel, {{0, -80}, {700, 80}, anchor::kTop}, 60).SetWeight(FontWeight::Black).SetText(u"Test panel");

    // The table's eight actions take cells 0 to 7, and the fields and their buttons 8 to 11. Each
    // field has its button to the right only while the table's count is even: a ninth action would
    // push the two apart.
    int cell = 0;
    for (const Action& action : kActions) AddAction(panel, cell++, mode, action, kit::PillColor::Blue);
    mode.selection = {&AddField(panel, cell++, "Step", u"Levels a step: 1").node()};
    AddAction(panel, cell++, mode, {"RemoveSelection", u"Remove step", &TestMode::RemoveSelection},
              kit::PillColor::Grey);
    mode.inputField = &AddField(panel, cell++, "Command", u"Command");
    AddAction(panel, cell++, mode, {"OnTestBtnClick", u"Run", &TestMode::OnTestBtnClick}, kit::PillColor::Green);
    kit::InkText(panel, {{0, 120}, {800, 130}, anchor::kBottom}, 36, skin::kSoftInk)
        .SetText(u"btmode N, ccsmode N, hidemode N, link N,\nbg N, full N, theme, swap");
    return panel.SetActive(false);
}

/// A tab at the screen's edge, where it covers the least.
void AddPanelButton(Node& root, Node& panel) {
    // Centred 36 from the edge and 112 wide, the tab has 20 of its width off the screen. The label
    // is moved 10 to the right to sit in the middle of the 92 that show.
    Node& tab = kit::Shape(root, {{36, -330}, {112, 84}, anchor::kTopLeft}, skin::kAccent, 24).node();
    kit::InkText(tab, {{10, 0}, {84, 60}}, 32, kWhite).SetText(u"Test");
    tab.Add<IsShowTestBtn>();
    kit::MakeButton(tab).Bind("TestMode.Toggle", &panel, [&panel] { panel.SetActive(!panel.IsActive()); });
}

void AddOverlays(Node& root) {
    Node& rate = root.AddChild("FPS");
    rate.Add<Label>().SetOutline(kBlack, 3);
    // Shares its node with the label added just above, whereas `DPIDisplay` is handed its label
    // through `t`.
    rate.Add<FPS>();
    Label& density = kit::LightText(root, {{-130, -20}, {240, 40}, anchor::kTopRight}, 32).SetAlignment(anchor::kRight);
    density.node().Add<DPIDisplay>().t = &density;
}

}  // namespace

void AddDeveloperTools(Node& scene) {
    if (!platform().settings.developer) return;
    Node& root = kit::Sheet(scene, "Developer");
    root.Add<Canvas>(layer::kDeveloper);
    // The panel is built first because the tab's tap needs it, and it starts inactive, so the
    // first tap shows it.
    AddPanelButton(root, AddPanel(root));
    AddOverlays(root);
}

}  // namespace lexmoor
