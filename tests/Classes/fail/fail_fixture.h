#pragma once
// Failures on the game scene: creatures of shipped species placed by hand with a moving body, a
// stroke through one, the Java side's answers as its callbacks deliver them on the main thread
// (whether a video can show, a watched video's reward), and the popups the failure opens.

#include <string>

#include "GameApplication.h"
#include "engine/physics/body.h"
#include "engine/ui/helper.h"
#include "engine/ui/widget.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace fail_testing {

class FailTest : public stroke_testing::StrokeTest {
  protected:
    // A creature of `species` at a world point, moving at `velocity`.
    engine::Node* creatureOf(HelloWorld* layer, int species, const engine::Vec2& at,
                             const engine::Vec2& velocity = engine::Vec2(0, 40)) {
        engine::Node* creature = addCreature(layer, at);
        creature->setTag(HelloWorld::kFirstCreatureTag + species);
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10);
        creature->setPhysicsBody(body);
        body->setVelocity(velocity);
        return creature;
    }
    // A stroke across the square level at y 500, through a creature standing on that line.
    void strokeThrough() { drag({engine::Vec2(60, 500), engine::Vec2(580, 500)}); }
    // The Java side's answer to "can a video show?", as its callback hands it to the main thread.
    void videoReady(bool ready) { config()->IsUnityAdsCanShow(ready); }
    // A watched video's reward arriving.
    void videoWatched() { config()->UnityAdsLater(); }

    engine::Node* modal(HelloWorld* layer) { return layer->m_pModalLayer.get(); }
    // The popups, each in its holder of the same name on the modal layer.
    engine::Node* revivePopup(HelloWorld* layer) { return popupIn(layer, "Lose1"); }
    engine::Node* finalPopup(HelloWorld* layer) { return popupIn(layer, "Lose2"); }
    engine::Node* popupIn(HelloWorld* layer, const char* name) {
        engine::Node* holder = modal(layer) ? modal(layer)->getChildByName(name) : nullptr;
        return holder ? holder->getChildByName(name) : nullptr;
    }
    // Taps the button named `name` under `root` where it stands on the screen.
    void tapButton(engine::Node* root, const std::string& name) {
        engine::Node* button = engine::ui::seekNodeByName(root, name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Size size = button->getContentSize();
        harness().tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().log().lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    int failEvents(int level) { return sentCount("failLevel(\"level_" + std::to_string(level) + "\")"); }

    GameApplication m_application;
};

}  // namespace fail_testing
