// Copies the delivered maps into the data folder. A copy that is there is the player's and is left alone; one that is
// missing comes back, whole or not at all.
#pragma once

struct Platform;

void LoadMissionMaps(Platform& platform);
void LoadScenarioMaps(Platform& platform);
