#pragma once

#include <map>
#include <string>
#include <vector>

namespace lexmoor {

/// What would have left the machine, kept for the driver and the tests to read.
struct Journal {
    using Details = std::map<std::string, std::string>;

    struct Analytics {
        std::string service;
        std::string name;
        Details parameters;
    };

    struct Outside {
        std::string kind;  ///< Such as "link", "mail", "reminder" or "ad".
        Details details;
    };

    std::vector<Analytics> analytics;
    std::vector<Outside> outside;
};

}  // namespace lexmoor
