// A process saves a map and the settings over and over, each time with the next version number in them, and tells
// when a save is done. After it is killed, each file must be the version last told or the one after, byte for byte.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "board/map_records.h"
#include "common/settings.h"
#include "platform/store/disk_folder.h"
#include "soak/delivered.h"
#include "soak/trial.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kKills = 10;
constexpr const char* kMapPath = "Maps/Saved.txt";

// Has the process killed some microseconds into one of its writes. A kill at just any moment would mostly come while
// the text is still being put together.
class DoomedFiles final : public FileLayer {
public:
    explicit DoomedFiles(Dice& dice)
        : writesLeft_(dice.Range(3, 7)), microseconds_(dice.Range(1, dice.RandomItem(std::array{100, 500, 5000}))) {}

    int Create(const std::filesystem::path& path) override {
        if (--writesLeft_ == 0) {
            sigevent kill{};
            kill.sigev_notify = SIGEV_SIGNAL;
            kill.sigev_signo = SIGKILL;
            const itimerspec delay{.it_value = {.tv_nsec = microseconds_ * 1000L}};
            timer_t timer;
            if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0) std::abort();
            timer_settime(timer, 0, &delay, nullptr);
        }
        return FileLayer::Create(path);
    }

private:
    int writesLeft_, microseconds_;
};

void SaveVersion(DataFolder& data, MapRecords map, int version) {
    map.allSpawnersInSaveFormat = {"0;0;" + std::to_string(version)};
    if (!WriteMapRecords(data, kMapPath, map) || !SettingsFile(data).Save("version", version)) std::abort();
}

// Gives the last version that was saved whole.
int SaveUntilKilled(const std::string& folder, const MapRecords& map, int version, Dice& dice) {
    DiskFolder data(folder, std::make_unique<DoomedFiles>(dice));
    using Told = std::atomic<int>;
    void* shared = mmap(nullptr, sizeof(Told), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Told& told = *new (shared) Told(version);
    const pid_t saver = fork();
    if (saver < 0) throw Fault("Cannot start a process");
    for (; saver == 0; ++told) SaveVersion(data, map, told + 1);

    int status = 0;
    waitpid(saver, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Fault("A save failed");
    version = told;
    munmap(shared, sizeof(Told));
    return version;
}

long CountFiles(const std::string& folder) {
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder),
                                 [](const auto& entry) { return entry.is_regular_file(); });
}

}  // namespace

void KillDuringSaves(int number, Tally& tally) {
    Dice dice(number);
    MemoryFolder source;
    source.files[kMapPath] = dice.RandomItem(DeliveredMaps()).bytes;
    const MapRecords map = ReadMapRecords(source, kMapPath).value();

    const ScratchFolder folder;
    DiskFolder disk(folder.path);
    for (int kill = 0, version = 0; kill < kKills; ++kill) {
        Heartbeat();
        version = SaveUntilKilled(folder.path, map, version, dice);
        MemoryFolder before, after;
        SaveVersion(before, map, version);
        SaveVersion(after, map, version + 1);
        for (const char* path : {kMapPath, SettingsFile::kName}) {
            if (disk.Read(path) != before.Read(path) && disk.Read(path) != after.Read(path))
                throw Fault(std::string(path) + " is neither the old file nor the new one");
        }
        // The map list clears away what a killed save leaves beside the map.
        tally["kills that left a half-written map beside the real one"] += std::ssize(disk.ListFiles("Maps")) - 1;
        if (ListMapFiles(disk) != std::vector<std::string>{"Saved.txt"}) throw Fault("A half-written map is listed");
        ++tally["kills"];
    }
    tally["half-written settings files left beside the real one"] += CountFiles(folder.path) - 2;
}
