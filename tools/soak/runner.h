// Plays cases, each in a process of its own, so that a crash, a hang or a leak is pinned on one number.
#pragma once

#include "soak/trial.h"

struct Batch {
    int first = 0;
    int cases = 0;
    int jobs = 1;
};

// Prints the end of the log of each case that fails, and then the tally of the others. False when any failed.
bool RunCases(const Trial& trial, const Batch& batch);
