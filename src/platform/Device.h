#pragma once

#include <string>

#include "platform/Geometry.h"

namespace lexmoor {

/// What the game knows of the machine it runs on. Fixed at start.
struct Device {
    Vec2 screenSize{540, 960};  ///< In pixels. A resized window scales this screen.
    float dotsPerInch = 160;
    std::string systemLanguage = "en";  ///< ISO 639-1, from the locale.
    std::string systemCountry;          ///< ISO 3166, from the locale; may be empty.
    std::string model;
    std::string operatingSystem;
    int systemVersion = 33;  ///< A phone's API level. A desktop passes for a recent one.
    std::string appVersion = "1.0";
    bool hasNetwork = false;
};

}  // namespace lexmoor
