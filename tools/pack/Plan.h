#pragma once

#include "pack/Job.h"
#include "pack/core/Folders.h"

namespace lexmoor::pack {

/// Everything that is packed for one language. English also brings the resources that all languages share.
std::vector<Job> PlanJobs(const Folders& folders, const Language& language);

}  // namespace lexmoor::pack
