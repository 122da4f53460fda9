#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace kestrivalon {

// Calls `work(index)` for every index below `count`, the indexes shared out in runs over up to four
// threads, the calling one among them; returns once every call has, and rethrows what a call
// threw. For work whose items do not depend on one another and each write only their own slot.
template <typename Work>
void inParallel(std::size_t count, const Work& work)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t share = std::max<std::size_t>(1, (count + threads - 1) / threads);
    const auto run = [&work](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            work(index);
        }
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t begin = share; begin < count; begin += share) {
        helpers.push_back(std::async(std::launch::async, run, begin, std::min(count, begin + share)));
    }
    run(0, std::min(count, share));
    for (auto& helper : helpers) {
        helper.get();
    }
}

} // namespace kestrivalon
