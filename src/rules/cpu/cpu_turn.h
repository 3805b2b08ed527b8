// One turn of a CPU player: its HQs recruit, its units pick tasks and then act one after another, its HQs recruit
// again, and it is paid.
#pragma once

#include "board/concern.h"
#include "platform/scene/frame_routine.h"

FrameRoutine PlayCpuTurn(MapGenerator& generator, int playerNumber);

// Ferries that are full go first and those still waiting last; otherwise the order stays.
void SortListOfUnitsByPriority(UnitList& thisList);
