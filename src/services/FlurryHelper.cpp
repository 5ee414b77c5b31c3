/*
 * Starts the primary analytics service with the configured key, where the platform has analytics.
 */
#include "services/FlurryHelper.h"

#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace lexmoor {

void FlurryHelper::OnWake() {
    if (Analytics* analytics = platform().analytics) analytics->StartPrimary(platform().settings.analyticsKey, {});
}

}  // namespace lexmoor
