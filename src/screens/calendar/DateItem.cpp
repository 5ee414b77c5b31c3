/*
 * Places one day in the month's grid and draws it as past, today or future. The day's index
 * against today's picks the look, while SetStar separately colours the star by whether the day was
 * solved.
 */
#include "screens/calendar/DateItem.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/daily/Calendar.h"

namespace lexmoor {
namespace {

struct DayColors {
    Color background;
    Color futureNumber;
    Color pastNumber;
};

// Theme 0 has its own colours, and all other themes share the second set.
const DayColors& ThemeColors() {
    static constexpr DayColors kFlat{kWhite, Color::Hex(0x393939), Color::Hex(0x958977)};
    static constexpr DayColors kWarm{Color::Hex(0xe1e1e1), Color::Hex(0x924625), Color::Hex(0x7a7a7a)};
    return GameData::Theme() == 0 ? kFlat : kWarm;
}

}  // namespace

void DateItem::Init(int index) {
    const int place = index + Calendar::firstday();
    // Index 10 in a month starting in column 3 is place 13, so column 6 of row 1, at {780, -138}.
    // Rows go down, hence the minus.
    node().SetPosition(kPitch * Vec2{place % 7, -(place / 7)});
    text->SetText(ToText(index + 1));
    UpdateView(index);
}

void DateItem::UpdateView(int index) {
    if (index < Calendar::TodayIndex()) return SetHistory();
    if (index > Calendar::TodayIndex()) return SetFuture();
    SetCurrent();
}

void DateItem::SetHistory() {
    SetLook(ThemeColors().pastNumber, ThemeColors().background, true);
    SetSelect(false);
}

void DateItem::SetFuture() {
    SetLook(ThemeColors().futureNumber, ThemeColors().background, false);
    SetSelect(false);
}

void DateItem::SetCurrent() {
    SetLook(kWhite, kWhite, true);
    SetSelect(true);
}

void DateItem::SetLook(Color number, Color background, bool showsStar) {
    text->SetColor(number);
    // The number moves down to make room for the star.
    text->node().SetOffsets({0, showsStar ? -40 : -10}, {});
    Star->node().SetActive(showsStar);
    BG->SetColor(background);
}

void DateItem::SetSelect(bool select) { BG->SetPicture(Sprites[select]); }

// An unsolved day keeps its star as a half-transparent dark shape; SetLook decides whether it
// shows at all.
void DateItem::SetStar(bool isComplete) { Star->SetColor(isComplete ? kWhite : kBlack.WithAlpha(0.5f)); }

}  // namespace lexmoor
