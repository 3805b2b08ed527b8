/*
 * Runs the chosen trials one after another and turns their results into the exit code.
 * ParseArguments makes a list of trials and one batch from the command line, and main copies that
 * batch for each trial before it hands both to RunCases.
 */
#include <thread>

#include "platform/log.h"
#include "platform/numbers.h"
#include "soak/runner.h"

namespace {

constexpr Trial kTrials[] = {
    {"games", 46, PlayCpuGame},
    {"kills", 20, KillDuringSaves},
    {"files", 400, LoadDamagedFiles},
    {"input", 500, PlayRandomInput},
};

struct Arguments {
    std::vector<Trial> trials;
    Batch batch{.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
};

std::optional<Arguments> ParseArguments(int count, char** words) {
    Arguments arguments;
    const std::map<std::string_view, int*> numbers{
        {"--first", &arguments.batch.first}, {"--cases", &arguments.batch.cases}, {"--jobs", &arguments.batch.jobs}};
    for (int i = 1; i < count; ++i) {
        const std::string_view word = words[i];
        if (const Trial* trial = std::ranges::find(kTrials, word, &Trial::name); trial != std::end(kTrials)) {
            arguments.trials.push_back(*trial);
            continue;
        }
        // An option uses up the word after it. When that is missing, unreadable or negative, the
        // value is -1 and the whole command line is refused.
        const int value = ++i < count ? ParseInt(words[i]).value_or(-1) : -1;
        if (!numbers.contains(word) || value < 0) return std::nullopt;
        *numbers.at(word) = value;
    }
    if (arguments.trials.empty()) arguments.trials.assign(std::begin(kTrials), std::end(kTrials));
    return arguments.batch.jobs > 0 ? std::optional(arguments) : std::nullopt;
}

}  // namespace

int main(int count, char** words) {
    const std::optional<Arguments> arguments = ParseArguments(count, words);
    if (!arguments) {
        Log("usage: hexbrood-soak [games] [kills] [files] [input] [--first N] [--cases N] [--jobs N]");
        return EXIT_FAILURE;
    }
    bool passed = true;
    for (const Trial& trial : arguments->trials) {
        Batch batch = arguments->batch;
        // Zero stands for the trial's own count, such as 46 for games.
        if (batch.cases == 0) batch.cases = trial.cases;
        // Unlike &&, this still runs the later trials after one has failed.
        passed &= RunCases(trial, batch);
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
