/*
 * Fills the engine's caches behind an animated text, then replaces the running scene with the
 * title. onEnter starts the text and, after a short delayed action, OnLoading sets the total and
 * hands both file lists to requestPreloads. Completions of pictures and armatures meet in
 * OnLoadedCallBack, where the count against the total decides when to leave.
 */
#include "ui/CLoadingScene.h"

#include <vector>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "resources/CConfig.h"
#include "ui/CStartLayer.h"
#include "ui/LoadingCreature.h"
#include "ui/PreloadRequests.h"

using namespace engine;

namespace {
constexpr const char* kFont = "font.TTF";
constexpr float kFontSize = 50;
constexpr float kDotSeconds = 0.5f;
constexpr float kWaitSeconds = 0.1f;
constexpr float kFadeSeconds = 1.0f;
constexpr int kTextZ = 1;
constexpr int kMapPages = 17;
const char* const kLoadingTexts[] = {"Loading", "Loading.", "Loading..", "Loading..."};

std::vector<std::string> pictures() {
    std::vector<std::string> files;
    // Pages count from 1; 17 of them and the sheet below make 18 files.
    for (int page = 1; page <= kMapPages; ++page)
        files.push_back(formatString("LevelMap/ui_map_%d.png", page));
    files.push_back("plist/qie3d.png");
    return files;
}

std::vector<std::string> armatures() {
    // This file, 15 species and the 14 names below make 30.
    std::vector<std::string> files = {"Animal/ani_open.ExportJson"};
    for (int species = 1; species <= 16; ++species) {
        // Species 12 is never built.
        if (species != 12) files.push_back(formatString("Animal/ani_animal_%d.ExportJson", species));
    }
    for (const char* name :
         {"ani_proptime", "ani_boat1", "ani_wahle", "ani_coco", "ani_Pelecanus", "ani_coin", "yanwu",
          "yanwu1", "ani_ufo1", "duang1", "ani_bag", "ani_snow", "ani_ufo2", "ani_frist"}) {
        files.push_back(formatString("Animal/%s.ExportJson", name));
    }
    return files;
}
}  // namespace

// The shared cell outlives the layer, so a late call-back can still read it and find the null the
// destructor wrote.
CLoadingScene::CLoadingScene() : m_pSelf(std::make_shared<CLoadingScene*>(this)) {}

CLoadingScene::~CLoadingScene() {
    *m_pSelf = nullptr;
}

Scene* CLoadingScene::CreateScene() {
    Scene* scene = Scene::create();
    if (CLoadingScene* layer = create()) scene->addChild(layer);
    return scene;
}

CLoadingScene* CLoadingScene::create() {
    return createWithInit(new CLoadingScene());
}

void CLoadingScene::onEnter() {
    LayerColor::onEnter();
    m_iDotNum = 0;
    AddLoadingCreature(this);
    addText();
    CConfig::GetInstance()->OnLoadData();
    SoundManager::sharedSoundManager()->LoadAllSound();
    m_iLoadedNum = 0;
    m_iTotalNum = 0;
    runAction(Sequence::create(DelayTime::create(kWaitSeconds), CallFunc::create([this] { OnLoading(); })));
}

void CLoadingScene::addText() {
    Label* label = Label::createWithTTF(kLoadingTexts[0], kFont, kFontSize);
    label->setPosition(320, 480);
    addChild(label, kTextZ);
    label->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kDotSeconds), CallFunc::create([this, label] { Loading(label); }))));
}

void CLoadingScene::Loading(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return;
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    ++m_iDotNum;
    // The counter is 1 to 4 here, the index 0 to 3. The first step writes the bare text again, so
    // that stands for 1 s at the start.
    label->setString(kLoadingTexts[m_iDotNum - 1]);
    if (m_iDotNum >= 4) m_iDotNum = 0;
}

void CLoadingScene::OnLoading() {
    const std::vector<std::string> images = pictures();
    const std::vector<std::string> files = armatures();
    m_iLoadedNum = 0;
    // Set before any request: a completion inside its own request is then 1 of 48, while a total
    // still growing could match at 1 of 1.
    m_iTotalNum = static_cast<int>(images.size() + files.size());
    requestPreloads(m_pSelf, images, files);
}

// A null texture counts like a loaded one, so a picture that fails does not hold the screen.
void CLoadingScene::OnLoadedTextureCallBack(Texture2D* /*texture*/) {
    OnLoadedCallBack(0);
}

void CLoadingScene::OnLoadedCallBack(float /*progress*/) {
    ++m_iLoadedNum;
    // Tests for equality, so a completion beyond the total could not replace the scene a second
    // time.
    if (m_iLoadedNum != m_iTotalNum) return;
    // The sheet picture of these frames is in the list from pictures(), so its load has completed
    // by now.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/qie3d.plist");
    Director::getInstance()->replaceScene(
        TransitionFade::create(kFadeSeconds, CStartLayer::createScene(), Color3B::WHITE));
}
