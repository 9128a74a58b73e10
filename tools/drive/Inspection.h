#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Driver.h"
#include "game/player/PlayerManager.h"
#include "game/tools/digging/TerrainDigRuntime.h"

// Ways into the running game. Each throws a `DriveError` while there is no location.
PlayerManager& ThePlayer();
Terrain& TheTerrain();
InteractionTypes CurrentInteraction();

// True for `yes`, false for `no`, and an error for anything else.
bool ParseSwitch(const std::string& word, const char* yes, const char* no);

// Of this process.
double ResidentMegabytes();

nlohmann::json DescribeWidgets();
nlohmann::json DescribeWorld();
nlohmann::json DescribeJournal(const Driver::Journal& journal);
nlohmann::json DescribeStats(TickTimes times);
