// TEMPORARY: the analytics events are built with the level data and sound; until then an event
// only leaves a log line. This file is replaced whole by the analytics work.
#include "GameApplication.h"

#include "engine/base/log.h"

void GameApplication::uMengSend(int id, float /*a*/, float /*b*/, const std::string& data) {
    engine::log("GameApplication::uMengSend %d %s (analytics not built yet)", id, data.c_str());
}
