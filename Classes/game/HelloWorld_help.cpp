// Help over the play field: the panels that introduce a new creature or hand out a free prop the
// first time the player reaches certain classic levels, and the older spotlight on steel that no
// flow opens. A panel holds the countdown for 5 s or until the next touch. Main thread only.
#include "CSwallowTouchLayer.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 10;
constexpr float kPanelSeconds = 5;
const char* const kPanelTimer = "helpPanel";
const char* const kPanelBack = "ui_res/tishi_bg.png";
constexpr int kCreaturePanel = 1;
// Negative, so it must be ruled out before a gift is cast to size_t as an index.
constexpr int kNoGift = -1;

// The panels of the classic levels that bring something new, shown once per installation.
struct IntroPanel {
    int level;
    // Key of the stored flag; 0 means the panel has not been shown yet.
    const char* key;
    const char* picture;
    int kind;  // 1 a creature, 2 a prop
    int gift;  // the prop handed out, or kNoGift
};
// The lookup goes by level and returns the first match, so a level can have one row. The order of
// the rows does not matter.
const IntroPanel kIntroPanels[] = {
    {15, "level15", "ui_res/ts_item_jiguang.png", 2, ENM_PROP_DIANJU},
    {30, "level30", "ui_res/ts_item_save.png", 2, ENM_PROP_QIQIU},
    {45, "level45", "ui_res/ts_item_time.png", 2, ENM_PROP_SHALOU},
    {31, "level31", "ui_res/ts_animal_lingyang.png", 1, kNoGift},
    {46, "level46", "ui_res/ts_animal_zuandi.png", 1, kNoGift},
    {61, "level61", "ui_res/ts_animal_bianselong.png", 1, kNoGift},
    {76, "level76", "ui_res/ts_animal_bianda.png", 1, kNoGift},
    {91, "level91", "ui_res/ts_animal_chouyou.png", 1, kNoGift},
    {106, "level106", "ui_res/ts_animal_huoche.png", 1, kNoGift},
    {121, "level121", "ui_res/ts_animal_xingxing.png", 1, kNoGift},
    {136, "level136", "ui_res/ts_animal_ciwei.png", 1, kNoGift},
};

const char* titleOf(int kind) {
    return kind == kCreaturePanel ? "ui_res/ts_animal_biaoti.png" : "ui_res/ts_item_biaoti.png";
}

// Returns a pointer into the static table, which stays valid, or null for a level that brings
// nothing new.
const IntroPanel* introPanelOf(int level) {
    for (const IntroPanel& panel : kIntroPanels) {
        if (panel.level == level) return &panel;
    }
    return nullptr;
}

// A picture that cannot be loaded is left out, and the rest of the panel still appears.
void addSprite(Node* parent, const char* file, const Vec2& at, float scale, int z) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return;
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
}

}  // namespace

// Names the picture files the help of a level uses, without showing anything. Level 1 gets the
// tutorial's list, since the table has no row for it; a level with neither gets an empty list.
std::vector<std::string> HelloWorld::HelpPictures(int level) {
    std::vector<std::string> pictures;
    if (level == 1) pictures = TutorialPictures();
    if (const IntroPanel* panel = introPanelOf(level))
        pictures = {kPanelBack, titleOf(panel->kind), panel->picture};
    return pictures;
}

// Called for the current level; does nothing when it has no row or its flag is already stored.
void HelloWorld::HelpEveryAnimal() {
    const IntroPanel* panel = introPanelOf(m_iLevelId);
    CConfig* config = CConfig::GetInstance();
    if (!panel || config->ReturnDefault(panel->key) != 0) return;
    // Stored before the gift and the panel, so a replay of the level hands out nothing more.
    config->SetDefault(panel->key, 1);
    if (panel->gift != kNoGift) {
        // The count lives in two places, the saved value and the list in memory, and both go up by
        // one. A gift value of 2, for example, is saved under "prop2". The list is touched only if
        // it is long enough.
        const std::string key = formatString("prop%d", panel->gift);
        config->SetDefault(key, config->ReturnDefault(key) + 1);
        if (static_cast<size_t>(panel->gift) < config->m_vPropNum.size())
            ++config->m_vPropNum[size_t(panel->gift)];
    }
    HelpOneAnimal(panel->picture, panel->kind);
}

// Stops the countdown, replaces a panel that is still up and starts the timer that closes the new
// one. closeHelpPanel undoes all of this.
void HelloWorld::HelpOneAnimal(const std::string& picture, int kind) {
    IsTimePause(true);
    m_bHelpPanelOpen = true;
    if (m_pHelpPanel) m_pHelpPanel->removeFromParent();
    m_pHelpPanel = LayerColor::create(Color4B(0, 0, 0, 150));
    addChild(m_pHelpPanel.get(), kPanelZ);

    CConfig* config = CConfig::GetInstance();
    const float rate = config->getRateUI();
    const Vec2 centre(320, 480);
    Sprite* back = Sprite::create(kPanelBack);
    // Without the back picture the height counts as 0, and the title falls on the centre of the
    // panel. With a height of 300 it sits at 480 + 120 = 600.
    const float backHeight = back ? back->getContentSize().height : 0;
    if (back) {
        back->setPosition(centre);
        back->setScale(rate);
        m_pHelpPanel->addChild(back, 1);
    }
    const Vec2 titleAt(320, 480 + 0.4f * backHeight);
    // The small copy of the back picture and the title share z 1, so the order of these two calls
    // is what puts the title on top.
    addSprite(m_pHelpPanel.get(), kPanelBack, titleAt, 0.4f, 1);
    addSprite(m_pHelpPanel.get(), titleOf(kind), titleAt, rate, 1);
    if (Sprite* shown = config->createWithtexture(picture)) {
        shown->setPosition(centre);
        shown->setScale(config->m_fFitScale);
        m_pHelpPanel->addChild(shown, 2);
    }
    scheduleOnce([this](float) { closeHelpPanel(); }, kPanelSeconds, kPanelTimer);
}

// Closes the panel whichever comes first, the touch or the timer; the flag turns a second call
// into nothing.
void HelloWorld::closeHelpPanel() {
    if (!m_bHelpPanelOpen) return;
    m_bHelpPanelOpen = false;
    // After a touch the timer is still pending, and left alone it could close a later panel too
    // early.
    unschedule(kPanelTimer);
    // A level that ended while the panel showed keeps its countdown stopped.
    if (levelLive()) IsTimePause(false);
    if (m_pHelpPanel) m_pHelpPanel->removeFromParent();
    m_pHelpPanel = nullptr;
}

// Removes the parent of the given node, then darkens the field and marks the level's first steel
// edge. Without such an edge it stops there.
void HelloWorld::dontTouchSteel(Node* node) {
    if (node && node->getParent()) node->getParent()->removeFromParent();
    // The old layer goes before the new one is added under the same tag.
    removeChildByTag(kTutorialTag, true);
    Node* edge = m_vSteelEdgeTags.empty() ? nullptr : m_pEdgeLayer->getChildByTag(m_vSteelEdgeTags.front());
    if (!edge) {
        log("HelloWorld::dontTouchSteel: the level has no steel edge to show");
        return;
    }
    const float scale = CConfig::GetInstance()->m_fFitScale;
    // Only the height comes from the edge; the spot itself stays in the middle of the 640 wide
    // field.
    const Vec2 spot(320, edge->getParent()->convertToWorldSpace(edge->getPosition()).y);

    CSwallowTouchLayer* layer = CSwallowTouchLayer::create(0);
    if (!layer) return;
    addChild(layer, kPanelZ, kTutorialTag);
    Sprite* tip = Sprite::create("Images/guider/tip3.png");
    // An empty sprite stands in for a missing picture, because the tip also carries the timer and
    // is the node handed to cleanSwallowLayer.
    if (!tip) tip = Sprite::create();
    tip->setPosition(Vec2(320, 250));
    tip->setScale(scale);
    layer->addChild(tip, 11);

    Node* stencil = Node::create();
    if (Sprite* bar = Sprite::create("Images/zuvo.png")) {
        bar->setScale(0.8f, 0.04f);
        bar->setOpacity(0);
        bar->setPosition(spot);
        stencil->addChild(bar);
    }
    ClippingNode* dark = ClippingNode::create(stencil);
    // Inverted, the node keeps what lies outside the stencil's shape instead of what lies inside
    // it.
    dark->setInverted(true);
    dark->setAlphaThreshold(0);
    // Size, anchor and position belong together: 320 - 640 / 2 and 480 - 960 / 2 put the lower
    // left corner at the layer's origin, so the dark child covers the whole field.
    dark->setContentSize(Size(640, 960));
    dark->setAnchorPoint(Vec2(0.5f, 0.5f));
    dark->setPosition(Vec2(320, 480));
    dark->addChild(LayerColor::create(Color4B(0, 0, 0, 200)));
    layer->addChild(dark, 10);
    if (Sprite* shine = Sprite::create("Images/guider/shine.png")) {
        shine->setPosition(spot);
        shine->setOpacity(70);
        shine->setScale(scale);
        shine->runAction(
            RepeatForever::create(Sequence::create(FadeIn::create(0.25f), FadeOut::create(0.25f))));
        layer->addChild(shine, 11);
    }

    // The layer's selector and the ten-second timer end in the same method with the same node. The
    // timer is an action of the tip and goes when the tip is removed.
    layer->setSelectorAndTarget(this, callfuncN_selector(HelloWorld::cleanSwallowLayer), tip);
    tip->runAction(Sequence::create(DelayTime::create(10),
                                    CallFuncN::create([this](Node* shown) { cleanSwallowLayer(shown); })));
}
