/*
 * Hands out task indexes from one atomic counter shared by the caller and its helper threads, so a
 * free thread takes the next index and none runs twice. Each exception goes into its own slot,
 * which needs no lock.
 */
#include "data/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

std::vector<std::exception_ptr> inParallel(std::size_t count,
                                           const std::function<void(std::size_t)>& task) {
    std::vector<std::exception_ptr> crashes(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                crashes[i] = std::current_exception();
            }
        }
    };
    constexpr std::size_t kMostThreads = 8;
    // hardware_concurrency may report 0 when the count is unknown; the clamp makes that 1, the
    // caller alone.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    std::vector<std::jthread> helpers;
    // Starts at 1 because the caller works too: three tasks get at most two helpers.
    for (std::size_t i = 1; i < std::min(threads, count); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No room for another thread (a memory limit too small for its
            // stack): the threads already going do the rest.
            break;
        }
    }
    work();
    return crashes;
}
