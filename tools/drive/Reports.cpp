/*
 * Turns what a driver saw, recorded or stored into JSON. Each Report builds one object and passes
 * its lists to List, which picks the Item overload that fits the element type. Items with a place
 * on the screen go through At or Within, which add it to the fields already set. Numbers for
 * places and sizes are rounded to whole ones on the way.
 */
#include "drive/Reports.h"

namespace lexmoor {
namespace {

// Halves are rounded away from zero: 12.5 becomes 13 and -12.5 becomes -13.
Json At(Vec2 centre, Json thing) {
    thing["x"] = std::lround(centre.x);
    thing["y"] = std::lround(centre.y);
    return thing;
}

// Here x and y are the middle of the rectangle, not a corner: one that runs from 10 to 30 across
// gives w 20 and x 20.
Json Within(const Rect& bounds, Json thing) {
    thing["w"] = std::lround(bounds.Width());
    thing["h"] = std::lround(bounds.Height());
    return At(bounds.Centre(), std::move(thing));
}

Json Item(const Text& text) { return ToUtf8(text); }

Json Item(const Look::Cell& cell) {
    Json item = At(cell.centre, {{"letter", Item(cell.letter)},
                                 {"size", std::lround(cell.size)},
                                 {"barrier", cell.barrier},
                                 {"grey", cell.grey},
                                 {"visible", cell.visible}});
    // A cell without a column or row has no such key, rather than one that holds null.
    if (cell.col) item["col"] = *cell.col;
    if (cell.row) item["row"] = *cell.row;
    return item;
}

Json Item(const Look::Card& card) {
    return At(card.centre, {{"word", Item(card.word)}, {"side", card.side}, {"partner", Item(card.partner)}});
}

Json Item(const Look::Button& button) {
    return Within(button.bounds, {{"action", button.action}, {"arg", button.arg}});
}

Json Item(const Look::Label& label) { return Within(label.bounds, {{"text", Item(label.text)}, {"fits", label.fits}}); }

Json Item(const Journal::Analytics& event) {
    return {{"service", event.service}, {"name", event.name}, {"parameters", event.parameters}};
}

Json Item(const Journal::Outside& event) {
    Json item = event.details;
    // Set after the details are copied, so that it replaces a detail of the same name.
    item["kind"] = event.kind;
    return item;
}

Json List(const auto& things) {
    // Starts as an array, since a default Json is null and an empty list has to come out as [].
    Json list = Json::array();
    for (const auto& thing : things) list.push_back(Item(thing));
    return list;
}

}  // namespace

// The keys are the same in each report; guide is null when the look has none.
Json Report(const Look& look) {
    return {
        {"scene", look.scene},           {"mode", look.mode},
        {"level", look.level},           {"language", look.language},
        {"coins", look.coins},           {"quit", look.quit},
        {"popups", look.popups},         {"guide", look.guide ? Json(*look.guide) : Json()},
        {"asked", Item(look.asked)},     {"targets", List(look.targets)},
        {"found", List(look.found)},     {"bonus", List(look.bonus)},
        {"cells", List(look.cells)},     {"cards", List(look.cards)},
        {"buttons", List(look.buttons)}, {"texts", List(look.texts)},
    };
}

Json Report(const Driver::Events& events) {
    return {{"log", events.log},
            {"sounds", events.sounds},
            {"analytics", List(events.analytics)},
            {"outside", List(events.outside)}};
}

Json Report(const Preferences::Values& values) {
    // Made an object at once, so that no preferences give {} and not null.
    Json report = Json::object();
    for (const auto& [key, value] : values)
        report[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return report;
}

}  // namespace lexmoor
