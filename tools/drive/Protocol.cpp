/*
 * Turns one line of JSON into a call on the driver and its result into one line of JSON. Answer
 * parses the text, CarryOut picks the report or action by the verb, and the small readers check
 * each field before it is used. They throw on a bad value, and Answer turns the exception into an
 * error object, so a bad request does not end the session. An action with nothing to report
 * answers with an empty object.
 */
#include "drive/Protocol.h"

#include <limits>

#include "drive/Driver.h"
#include "drive/Reports.h"
#include "platform/Platform.h"

namespace lexmoor {
namespace {

constexpr double kMostSeconds = 7 * 24 * 3600;
constexpr double kFarthestPixel = 1e6;
constexpr double kMostNotches = 1000;

// Both ends of the range are allowed, and whole numbers pass as well as fractions. A missing field
// gets the same message as a wrong one.
double NumberIn(const Json& request, const char* name, double least, double greatest) {
    const auto field = request.find(name);
    if (field != request.end() && field->is_number() && *field >= least && *field <= greatest) return *field;
    throw std::invalid_argument(Format("\"{0}\" must be a number from {1:F0} to {2:F0}", name, least, greatest));
}

std::string TextIn(const Json& request, const char* name) {
    const auto field = request.find(name);
    if (field != request.end() && field->is_string()) return *field;
    throw std::invalid_argument(Format("\"{0}\" must be a text", name));
}

Vec2 PixelIn(const Json& request) {
    return {NumberIn(request, "x", -kFarthestPixel, kFarthestPixel),
            NumberIn(request, "y", -kFarthestPixel, kFarthestPixel)};
}

// A double holds every 32-bit integer exactly, so 2147483647 fits an int and 2147483648 does not.
// The bound is lowest and not min, since min for a float is the smallest positive value.
template <class Number>
bool Fits(const Json& value) {
    const double number = value;
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

/// A button's argument, when the request names one.
std::optional<int> ArgIn(const Json& request) {
    const auto field = request.find("arg");
    if (field == request.end()) return std::nullopt;
    // The JSON type counts, not just the value: 3 is accepted and 3.0 is refused.
    if (field->is_number_integer() && Fits<int>(*field)) return field->get<int>();
    throw std::invalid_argument(Format("\"arg\" must be a whole number from {0} to {1}",
                                       std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max()));
}

// Checks the value now but returns the write for later. The way a number is written chooses its
// type: 1 is stored as an int and 1.0 as a float. True and false are refused.
std::function<void()> PreferenceWrite(const std::string& key, const Json& value) {
    if (value.is_null()) return [=] { prefs().DeleteKey(key); };
    if (value.is_string()) return [=] { prefs().SetString(key, value.get<std::string>()); };
    if (value.is_number_integer() && Fits<int>(value)) return [=] { prefs().SetInt(key, value); };
    if (value.is_number_float() && Fits<float>(value)) return [=] { prefs().SetFloat(key, value); };
    throw std::invalid_argument(Format("\"{0}\" must be a 32-bit number, a text or null", key));
}

/// All of them or none.
void WritePreferences(const Json& values) {
    if (!values.is_object()) throw std::invalid_argument("\"set\" must be an object");
    std::vector<std::function<void()>> writes;
    // The first pass can throw while nothing has been written. With one good number and one
    // boolean, the boolean stops the request and the number is not stored either.
    for (const auto& [key, value] : values.items()) writes.push_back(PreferenceWrite(key, value));
    for (const auto& write : writes) write();
    prefs().Commit();
}

void Act(Driver& driver, const std::string& verb, const Json& request) {
    if (verb == "wait") return driver.Wait(NumberIn(request, "seconds", 0, kMostSeconds));
    if (verb == "down") return driver.Down(PixelIn(request));
    if (verb == "move") return driver.Move(PixelIn(request));
    if (verb == "up") return driver.Up(PixelIn(request));
    if (verb == "wheel")
        return driver.Wheel(PixelIn(request), NumberIn(request, "notches", -kMostNotches, kMostNotches));
    if (verb == "tap") return driver.Tap(TextIn(request, "action"), ArgIn(request));
    if (verb == "back") return driver.Back();
    if (verb == "pause") return driver.Pause();
    if (verb == "resume") return driver.Resume();
    if (verb == "type") return driver.Type(TextIn(request, "text"));
    if (verb == "play") return driver.Play(TextIn(request, "mode"));
    if (verb == "shot") return driver.Shot(TextIn(request, "path"));
    throw std::invalid_argument(Format("there is no request \"{0}\"", verb));
}

Json CarryOut(Driver& driver, const Json& request) {
    if (!request.is_object()) throw std::invalid_argument("a request is one JSON object on a line");
    const std::string verb = TextIn(request, "do");
    if (verb == "look") return Report(driver.TakeLook());
    if (verb == "events") return Report(driver.TakeEvents());
    // Does not go through the driver, so preferences can be set before the game starts. A look, in
    // contrast, starts it.
    if (verb == "prefs") {
        if (request.contains("set")) WritePreferences(request["set"]);
        return Report(prefs().All());
    }
    Act(driver, verb, request);
    return Json::object();
}

}  // namespace

std::string Answer(Driver& driver, std::string_view request) {
    Json answer;
    try {
        // With exceptions turned off, broken JSON parses to a discarded value. That is not an
        // object, so CarryOut refuses it with its own message.
        answer = CarryOut(driver, Json::parse(request, nullptr, false));
    } catch (const std::exception& failure) {
        answer = {{"error", failure.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced instead of thrown
    // on, which matters because this call stands outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lexmoor
