#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Files.h"

namespace lexmoor::pack {

/// One packaged resource.
struct Product {
    /// Under the resources folder. A ".zip" file is an archive of the text; any other is the text itself.
    toolkit::Path file;
    /// Given the text as read back from the file, throws unless the game would find in it what it expects.
    std::function<void(const std::string&)> verify;
};

/// Resources that are made together, and made again only when an input changes.
struct Job {
    std::string name;
    /// Files or folders, which need not exist.
    std::vector<toolkit::Path> inputs;
    std::vector<Product> products;
    /// The products' texts, in their order.
    std::function<std::vector<std::string>()> make;
};

struct Destination {
    toolkit::Path resources;
    std::string password;
    /// Stands for the packer itself and its data packages: when it changes, everything is made again.
    std::string edition;
};

/// Runs the jobs that are out of date, on every core, and returns how many those were. When some fail, the others are
/// still done, and then a ContentError lists every fault. A job that fails to make its texts leaves its old files.
int RunJobs(const std::vector<Job>& jobs, const Destination& destination);

}  // namespace lexmoor::pack
