#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

// Runs task(0) .. task(count - 1) on up to eight threads, the caller's among
// them; the exception a task throws is kept at its index for the caller to
// throw again where a run on one thread would have met it. The tasks must
// share nothing they change. When no further thread can be started, the
// tasks run on the threads there are.
std::vector<std::exception_ptr> inParallel(std::size_t count,
                                           const std::function<void(std::size_t)>& task);
