/*
 * Forks a child for each case and keeps up to batch.jobs of them running. Parent and child share
 * no memory after the fork, so results come back through the exit status and a scratch folder,
 * with a log and a tally for each number. In the child, an alarm on processor time goes off unless
 * Heartbeat keeps putting it back.
 */
#include "soak/runner.h"

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>

#include "platform/log.h"
#include "support/scratch_folder.h"

// An abort, which is also how a hang ends, then prints where it happened.
extern "C" const char* __asan_default_options() { return "handle_abort=1:print_legend=0:quarantine_size_mb=64"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace {

constexpr int kLongestSilence = 30;  // seconds of processor time, so that a busy machine raises no alarm
constexpr size_t kLogLinesShown = 100;

// Streams and allocation are off limits in a signal handler, hence the bare write.
void OnSilence(int) {
    constexpr std::string_view kMessage = "error: The game hangs\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

std::string LogPath(const ScratchFolder& folder, int number) { return folder.File(std::to_string(number) + ".log"); }
std::string TallyPath(const ScratchFolder& folder, int number) { return folder.File(std::to_string(number)); }

int PlayCase(const Trial& trial, int number, const ScratchFolder& folder) try {
    if (!std::freopen(LogPath(folder, number).c_str(), "w", stderr)) return EXIT_FAILURE;
    std::setbuf(stderr, nullptr);
    // Must come before the first Heartbeat, as an unhandled SIGPROF ends the process without a
    // message.
    std::signal(SIGPROF, OnSilence);
    Heartbeat();
    Tally tally;
    trial.play(number, tally);
    std::ofstream file(TallyPath(folder, number));
    // The count goes first so that AddTally can read the rest of the line as a name with spaces:
    // "12 units lost" gives 12 and "units lost".
    for (const auto& [what, count] : tally) file << count << ' ' << what << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    LogError(fault.what());
    return EXIT_FAILURE;
}

void AddTally(const std::string& path, Tally& total) {
    std::ifstream file(path);
    long count = 0;
    for (std::string what; file >> count >> std::ws && std::getline(file, what);) total[what] += count;
}

void PrintEndOfLog(const std::string& path) {
    std::ifstream file(path);
    std::deque<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
        if (lines.size() > kLogLinesShown) lines.pop_front();
    }
    for (const std::string& line : lines) std::cout << "    " << line << '\n';
}

}  // namespace

void Heartbeat() {
    const itimerval silence{.it_value = {.tv_sec = kLongestSilence}};
    setitimer(ITIMER_PROF, &silence, nullptr);
}

bool RunCases(const Trial& trial, const Batch& batch) {
    const ScratchFolder folder;
    std::map<pid_t, int> running;
    Tally total;
    int failures = 0;
    // With first 40, 3 cases and 2 jobs, 40 and 41 start, 42 follows when either ends, and the
    // loop then runs until no child is left.
    for (int next = batch.first; next < batch.first + batch.cases || !running.empty();) {
        if (next < batch.first + batch.cases && std::ssize(running) < batch.jobs) {
            const pid_t child = fork();
            if (child < 0) throw Fault("Cannot start a process");
            if (child == 0) std::exit(PlayCase(trial, next, folder));  // leaks are looked for on the way out
            running[child] = next++;
            continue;
        }
        int status = 0;
        const int number = running.extract(wait(&status)).mapped();
        // Zero means a normal exit with code 0, so a signal or a leak reported on exit counts as a
        // failure too.
        if (status == 0) {
            AddTally(TallyPath(folder, number), total);
        } else {
            ++failures;
            PrintEndOfLog(LogPath(folder, number));
            // The flush must precede the next fork, or the child would inherit the pending text
            // and print it again on exit.
            std::cout << "FAILED: hexbrood-soak " << trial.name << " --first " << number << " --cases 1" << std::endl;
        }
        std::filesystem::remove(LogPath(folder, number));
    }
    std::cout << trial.name << ": " << batch.cases - failures << " of " << batch.cases << " cases passed\n";
    for (const auto& [what, count] : total) std::cout << "    " << count << ' ' << what << '\n';
    std::cout.flush();
    return failures == 0;
}
