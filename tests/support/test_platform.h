// A platform with no window, no sound device and no disk, and a scene on it.
#pragma once

#include <algorithm>
#include <map>
#include <set>

#include "platform/platform.h"
#include "platform/scene/scene.h"

// Made on the first call and shared by every test in the process, so a change to it would be seen
// by the tests that follow.
inline Content& TestContent() {
    static Content content(HEXBROOD_ASSETS);
    return content;
}

// Directories are not stored: one exists only as the front part of a file's path. A copy has its
// own files, so a second run can start from the first one's.
class MemoryFolder : public DataFolder {
public:
    std::optional<std::string> Read(const std::string& path) const override {
        return Exists(path) ? std::optional(files.at(path)) : std::nullopt;
    }
    bool Exists(const std::string& path) const override { return files.contains(path); }
    std::vector<std::string> ListFiles(const std::string& directory) const override {
        // The slash keeps "Maps" from matching "Maps2/a". Names come back without the prefix, but
        // with any deeper directory still in them.
        const std::string prefix = directory.ends_with('/') ? directory : directory + "/";
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files) {
            if (path.starts_with(prefix)) names.push_back(path.substr(prefix.size()));
        }
        return names;
    }
    bool Write(const std::string& path, std::string_view bytes) override {
        if (readOnly || writesLeft == 0) return false;
        // With 2 left, two writes pass and the third fails. From -1 the count only moves away from
        // zero.
        --writesLeft;
        files[path] = bytes;
        return true;
    }
    bool CreateDirectory(const std::string&) override { return !readOnly; }
    bool Rename(const std::string& from, const std::string& to) override {
        // Uses up one write, and a failed write leaves the source in place. The bytes stay valid
        // while the new entry is made, since a std::map does not move its elements.
        return Exists(from) && Write(to, files[from]) && Delete(from);
    }
    bool Delete(const std::string& path) override { return !readOnly && files.erase(path) > 0; }

    std::map<std::string, std::string> files;
    bool readOnly = false;
    int writesLeft = -1;  // then every further write fails; below 0, none does
};

// Remembers what was played. A voice plays until it is stopped or a test takes it out of `playing`.
class RecordingAudio : public AudioDevice {
public:
    struct Played {
        std::string path;
        float volume;
    };

    // A voice is the count of clips played so far, so voice 1 belongs to played[0]. Removing
    // entries from `played` would break that link.
    Voice Play(const AudioClip& clip, float volume) override {
        played.push_back({clip.path, volume});
        return *playing.insert(played.size()).first;
    }
    void Stop(Voice voice) override { playing.erase(voice); }
    // Overwrites the recorded volume, so `played` shows the latest one and not the one at the
    // start.
    void SetVolume(Voice voice, float volume) override { played.at(voice - 1).volume = volume; }
    bool IsPlaying(Voice voice) const override { return playing.contains(voice); }

    std::vector<Played> played;
    std::set<Voice> playing;
};

struct TestPlatform {
    static constexpr float kFrameTime = 1.f / 60;

    explicit TestPlatform(std::uint64_t seed = 1) : platform(TestContent(), data, audio, seed) {}

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            platform.input.BeginFrame();
            scene.Step(kFrameTime);
        }
    }
    // Rounded, because a quotient a hair below 15 would otherwise lose a frame: 0.25 seconds are
    // 15 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

    // False when the condition did not come true in time.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, int maxFrames = 3600) {
        // The condition is tested before the first frame and once more after the last, so a limit
        // of 0 still tests it once.
        for (; !condition(); RunFrames(1)) {
            if (maxFrames-- == 0) return false;
        }
        return true;
    }

    // The folder and the audio stand before the platform that is given them, and the scene after
    // the platform it runs on.
    MemoryFolder data;
    RecordingAudio audio;
    Platform platform;
    Scene scene{platform};
};
