// A trial is a long run cut into numbered cases. A case depends on nothing but its number, so any of them can be played
// again by itself. It fails by throwing, by crashing, or by keeping the processor for too long between two heartbeats.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a case did, counted by name, so that a run shows how far it really got.
using Tally = std::map<std::string, long>;

struct Trial {
    const char* name;
    int cases;  // of the full run
    void (*play)(int number, Tally& tally);
};

void Heartbeat();

void PlayCpuGame(int number, Tally& tally);       // 30 rounds on one of the delivered maps
void PlayRandomInput(int number, Tally& tally);   // 2,000 clicks, drags, keys and waits
void LoadDamagedFiles(int number, Tally& tally);  // 250 maps, settings and texts
void KillDuringSaves(int number, Tally& tally);   // 10 kills
