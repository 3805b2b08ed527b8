// Work that helper threads do while the calling thread takes the results one by one, in order:
//
//     MakeInParallel(files.size(), [&](size_t i) { return Decode(files[i]); },
//                    [&](size_t i, Pixels pixels) { Upload(i, pixels); });
//
// `make` runs on the helpers and may touch only what nothing else touches meanwhile; `take` runs on the calling
// thread, for 0, 1, 2, ... as each result is ready. Only a few results wait at any time, so that a long list holds
// little memory. With one core, or one item, all runs on the calling thread.
#pragma once

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace made_in_parallel {

constexpr unsigned kMostHelpers = 4;

inline unsigned Helpers(size_t count) {
    return static_cast<unsigned>(
        std::min<size_t>({count, std::max(1u, std::thread::hardware_concurrency()), kMostHelpers}));
}

}  // namespace made_in_parallel

template <class Make, class Take>
void MakeInParallel(size_t count, const Make& make, const Take& take) {
    using Result = std::invoke_result_t<const Make&, size_t>;
    const unsigned helpers = made_in_parallel::Helpers(count);
    if (helpers <= 1) {
        for (size_t i = 0; i < count; ++i) take(i, make(i));
        return;
    }

    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::optional<Result>> results;
        size_t next = 0, taken = 0;
        bool quit = false;  // when `take` throws
    } shared{.results = std::vector<std::optional<Result>>(count)};
    const size_t window = 2 * helpers;

    const auto help = [&] {
        struct Done {
            ~Done() { SDL_TLSCleanup(); }  // what SDL keeps for each thread that it did not start, such as its errors
        } done;
        for (;;) {
            size_t i = 0;
            {
                std::unique_lock lock(shared.mutex);
                shared.changed.wait(
                    lock, [&] { return shared.quit || shared.next == count || shared.next < shared.taken + window; });
                if (shared.quit || shared.next == count) return;
                i = shared.next++;
            }
            Result result = make(i);
            {
                const std::lock_guard lock(shared.mutex);
                shared.results[i].emplace(std::move(result));
            }
            shared.changed.notify_all();
        }
    };
    struct Crew {
        Shared& shared;
        std::vector<std::jthread> threads;

        ~Crew() {
            {
                const std::lock_guard lock(shared.mutex);
                shared.quit = true;
            }
            shared.changed.notify_all();
        }  // and then the threads join
    } crew{shared, {}};
    for (unsigned helper = 0; helper < helpers; ++helper) crew.threads.emplace_back(help);

    for (size_t i = 0; i < count; ++i) {
        std::optional<Result> result;
        {
            std::unique_lock lock(shared.mutex);
            shared.changed.wait(lock, [&] { return shared.results[i].has_value(); });
            result = std::move(shared.results[i]);
            shared.results[i].reset();
            shared.taken = i + 1;
        }
        shared.changed.notify_all();
        take(i, std::move(*result));
    }
}
