#pragma once

#include <functional>
#include <vector>

namespace floe {

// Work that may be done in any order, on several threads.
class JobList {
public:
    void add(std::function<void()> job) { jobs_.push_back(std::move(job)); }

    // Empties the list. After a job has thrown no more are begun, and its exception is passed on.
    void run(int threads);

private:
    std::vector<std::function<void()>> jobs_;
};

}  // namespace floe
