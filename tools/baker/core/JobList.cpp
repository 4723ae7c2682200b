/*
 * Runs queued jobs on several threads, which take the next index from a shared counter until none
 * is left.
 */
#include "baker/core/JobList.h"

#include <atomic>
#include <future>
#include <utility>

namespace floe {

void JobList::run(int threads) {
    const auto jobs = std::exchange(jobs_, {});
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        try {
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        } catch (...) {
            next = jobs.size();
            throw;
        }
    };
    // If work() throws below, these futures still wait for their threads before jobs and next go
    // away.
    std::vector<std::future<void>> workers;
    // The calling thread works too, so 4 threads means 3 workers.
    for (int i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers) worker.get();
}

}  // namespace floe
