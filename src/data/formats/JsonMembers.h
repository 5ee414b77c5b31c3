#pragma once

#include <nlohmann/json.hpp>

// For the sources of this folder only. A member that is missing or null reads as empty; one of the wrong type throws
// `Json::exception`.

namespace lexmoor {

using Json = nlohmann::json;

/// Null when there is none.
inline const Json& MemberOf(const Json& object, const char* name) {
    static const Json missing;
    if (object.is_null()) return missing;
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    return found == members.end() ? missing : found->second;
}

template <class T>
T ValueOf(const Json& object, const char* name) {
    const Json& member = MemberOf(object, name);
    return member.is_null() ? T() : member.get<T>();
}

}  // namespace lexmoor
