#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Format.h"

// For the sources of this folder only. A member that is missing or null reads as empty; one of the wrong type, or a
// number that the type cannot hold, throws `Json::exception`.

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

/// Converting a number that the type cannot hold is undefined, so such a number is refused first.
template <class T>
T NumberOf(const Json& value, const char* name) {
    if constexpr (!std::is_same_v<T, bool>) {
        const double number = value.is_number_float() ? value.get<double>() : 0;
        const bool fits = std::is_integral_v<T>
                              ? number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                                    number <= static_cast<double>(std::numeric_limits<T>::max())
                              : std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max());
        if (!fits) throw Json::out_of_range::create(406, Format("{0} is too large for {1}", number, name), &value);
    }
    return value.get<T>();
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
T ValueOf(const Json& object, const char* name) {
    const Json& member = MemberOf(object, name);
    if (member.is_null()) return T();
    if constexpr (std::is_arithmetic_v<T>) {
        return NumberOf<T>(member, name);
    } else if constexpr (IsVector<T>::value && std::is_arithmetic_v<typename T::value_type>) {
        T values;
        for (const Json& value : member.get_ref<const Json::array_t&>())
            values.push_back(NumberOf<typename T::value_type>(value, name));
        return values;
    } else {
        return member.get<T>();
    }
}

}  // namespace lexmoor
