/*
 * Describes the computer from the locale variables, uname and the list of network interfaces. What
 * cannot be found out leaves its fields as Device sets them.
 */
#include "platform/desktop/ThisDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "platform/desktop/Owned.h"

namespace lexmoor {
namespace {

/// Such as "de_AT", without its encoding and modifier.
std::string LocaleName() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string name = value;
        return name.substr(0, name.find_first_of(".@"));
    }
    return "C";
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list from its head, so the loop only borrows the entries.
    const Owned<ifaddrs, freeifaddrs> all(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface that is up and running is enough; whether it reaches the internet is not
        // tested.
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

Device ThisDevice() {
    Device device;
    // These two name no language. "C.UTF-8" is caught as well, as its encoding is already cut off.
    if (const std::string locale = LocaleName(); locale != "C" && locale != "POSIX") {
        const size_t gap = locale.find('_');
        // "de_AT" splits at 2 into "de" and "AT"; without an underscore the whole name is the
        // language.
        device.systemLanguage = locale.substr(0, gap);
        if (gap != locale.npos) device.systemCountry = locale.substr(gap + 1);
    }
    if (utsname system; uname(&system) == 0) {
        device.model = system.machine;
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    device.hasNetwork = HasNetwork();
    return device;
}

}  // namespace lexmoor
