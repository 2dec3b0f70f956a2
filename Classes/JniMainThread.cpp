#include "JniMainThread.h"

#include "engine/platform/device_log.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"

void handToMainThread(const char* name, std::function<void()> work) {
    if (!engine::Director::exists()) {
        engine::deviceLog("main", "%s: the engine is not running, the call is dropped", name);
        return;
    }
    engine::Director::getInstance()->getScheduler()->performInMainThread(std::move(work));
}
