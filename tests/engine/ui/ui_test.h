#pragma once
// The fixture of the UI tests: an engine harness with a running scene, picture files written into the
// harness's resource folder on demand, and render caches that start empty and are dropped afterwards.

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/widget.h"
#include "tests/support/harness.h"

namespace ui_tests {

inline void dropRenderCaches() {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}

// Writes a `width` x `height` PNG named `name` (folders included) into `folder` (a resource root).
inline void writePng(const std::string& folder, const std::string& name, int width, int height) {
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        engine::FileUtils::getInstance()->createDirectory(folder + name.substr(0, slash));
    engine::Image image;
    image.initWithRawData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 200), width, height);
    image.saveToFile(folder + name);
}

class UiTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        dropRenderCaches();
        EngineTest::SetUp();
        scene = engine::Scene::create();
        harness().runScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        dropRenderCaches();
    }
    // A picture resource of the given size.
    void png(const std::string& name, int width, int height) {
        writePng(harness().resources().path(), name, width, height);
    }

    engine::Scene* scene = nullptr;
};

// Records what a widget's listeners hear, as "BEGAN", "MOVED", "ENDED", "CANCELED" and "click".
struct WidgetJournal {
    std::vector<std::string> lines;
    void attach(engine::ui::Widget* widget) {
        using engine::ui::TouchEventType;
        widget->addTouchEventListener([this](engine::Ref*, TouchEventType type) {
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            lines.push_back(names[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this](engine::Ref*) { lines.push_back("click"); });
    }
    int clicks() const {
        int n = 0;
        for (const auto& line : lines) n += line == "click";
        return n;
    }
};

}  // namespace ui_tests
