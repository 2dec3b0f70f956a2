#include "ZuvoLounch.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr float kLogoSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
}  // namespace

Scene* ZuvoLounch::createScene() {
    Scene* scene = Scene::create();
    if (ZuvoLounch* layer = create()) scene->addChild(layer);
    return scene;
}

ZuvoLounch* ZuvoLounch::create() {
    return createWithInit(new ZuvoLounch());
}

bool ZuvoLounch::init() {
    if (!Layer::init()) return false;
    if (Sprite* logo = Sprite::create("Images/zuvo.png")) {
        logo->setPosition(320, 480);
        addChild(logo, 2);
    } else {
        log("ZuvoLounch: the logo Images/zuvo.png is missing");
    }
    runAction(Sequence::create(DelayTime::create(kLogoSeconds),
                               CallFunc::create([this] { showLoadingAfterLogo(); })));
    return true;
}

void ZuvoLounch::showLoadingAfterLogo() {
    Director::getInstance()->replaceScene(
        TransitionCrossFade::create(kFadeSeconds, UILoadingScene::CreateScene(SCENE_START)));
}
