/*
 * Brings packaged resources up to date and leaves alone those whose inputs have not changed.
 * RunJobs spreads the jobs over threads. Run compares a job's stamp, makes its texts if needed and
 * gives each to Deliver, which writes and checks it. The new stamp is saved last, so a job that
 * breaks off during delivery is made again next time.
 */
#include "pack/Job.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "pack/core/Archive.h"
#include "pack/core/SourceFile.h"
#include "toolkit/Parallel.h"
#include "toolkit/Stamp.h"

namespace lexmoor::pack {
namespace {

// Covers everything the output depends on: edition, password and inputs. An input that does not
// exist is no regular file, so it takes the folder branch.
toolkit::Stamp StampOf(const Job& job, const Destination& destination) {
    toolkit::Stamp stamp(destination.resources, Path("pack") / job.name);
    stamp.Add(destination.edition).Add(destination.password);
    for (const Path& input : job.inputs) {
        if (std::filesystem::is_regular_file(input)) {
            stamp.AddFile(input);
        } else {
            stamp.AddFolder(input);
        }
    }
    return stamp;
}

void Deliver(const Product& product, const std::string& text, const Destination& destination) {
    const Path file = destination.resources / product.file;
    const bool archived = file.extension() == ".zip";
    if (archived) {
        WriteArchive(file, text, destination.password);
    } else {
        toolkit::WriteFile(file, text);
    }
    // The check works on what the disk gives back, not on the text in memory, so a fault in
    // writing or archiving shows up here. A product without a verify function gets only the
    // comparison.
    const std::string stored = archived ? ReadArchive(file, destination.password) : toolkit::ReadFile(file);
    if (stored != text) throw std::runtime_error(file.string() + " does not read back as it was written");
    if (product.verify) product.verify(stored);
}

/// False when there was nothing to do.
bool Run(const Job& job, const Destination& destination) {
    std::vector<Path> files;
    for (const Product& product : job.products) files.push_back(destination.resources / product.file);
    const toolkit::Stamp stamp = StampOf(job, destination);
    if (stamp.IsCurrent(files)) return false;

    const auto start = std::chrono::steady_clock::now();
    // Runs before anything on disk is touched, so an exception here leaves the old files and their
    // stamp as they were.
    const std::vector<std::string> texts = job.make();
    // From here on the files no longer match the old stamp, whether or not they turn out sound.
    toolkit::Stamp(destination.resources, Path("pack") / job.name).Save();
    // Texts and products are matched by position. With too few texts, at() throws; surplus texts
    // are ignored.
    for (std::size_t index = 0; index < files.size(); ++index)
        Deliver(job.products[index], texts.at(index), destination);
    stamp.Save();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    fmt::print("Packed {} in {:.1f} s\n", job.name, seconds.count());
    return true;
}

}  // namespace

int RunJobs(const std::vector<Job>& jobs, const Destination& destination) {
    std::atomic<int> done = 0;
    // One slot for each job, made in advance, so that the threads write to different elements and
    // need no lock. An empty string means that the job did not fail.
    std::vector<std::string> failures(jobs.size());
    toolkit::ParallelFor(jobs.size(), [&](std::size_t index) {
        try {
            // Adds 1 for a job that was made and 0 for one that was current.
            done += Run(jobs[index], destination);
        } catch (const std::exception& error) {
            failures[index] = error.what();
        }
    });

    // Jobs that read the same faulty file all say the same.
    std::string report;
    for (auto failure = failures.begin(); failure != failures.end(); ++failure) {
        // The search covers only the slots before this one. If jobs 1 and 2 both failed with the
        // same message, job 1 is reported and job 2 is skipped.
        if (failure->empty() || std::find(failures.begin(), failure, *failure) != failure) continue;
        report += fmt::format("\ncannot pack {}:\n{}", jobs[failure - failures.begin()].name, *failure);
    }
    // Every entry starts with a line break, and substr(1) drops the first one.
    if (!report.empty()) throw ContentError(report.substr(1));
    return done;
}

}  // namespace lexmoor::pack
