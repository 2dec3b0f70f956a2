// The level map's page nodes: level buttons, their locks, sections and stars, the unlock animation
// of a new level and the UFO marker over the highest playable level.
#include <algorithm>

#include "CMissionManager.h"
#include "SoundManager.h"
#include "engine/actions/action.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/particle_system.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/offset_scroll_view.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/CSelectLevel.h"
#include "ui/UILoadingScene.h"
#include "ui/UIRateDialogLayer.h"

using namespace engine;

namespace {
// Besides being drawn, this path is how SeleOneCsb recognizes a button that is still locked, so
// locking and checking must use the same string.
constexpr const char* kLockPicture = "LevelMap/xg_btn_weijiesuo.png";
// The pictures of the five sections of 50 levels.
constexpr const char* kSections[] = {"caodi", "shadi", "bingchuan", "huoshan", "conglin"};
// Five sections of 50 cover levels 1 to 250. LevelBtnLoad indexes kSections by this size, so
// CUser::kLevels must not exceed 250 without another section.
constexpr int kLevelsPerSection = 50;
constexpr int kPageNodeZ = 2;
// The unlock scene is stacked from here upwards: lock, armature, sparks, and the marker on top of
// them all.
constexpr int kLockZ = 189;
constexpr int kUnlockZ = 190;
constexpr int kParticlesZ = 191;
constexpr int kMarkerZ = 200;
constexpr int kRateZ = 20;
const Vec2 kHover(0, 50);

// onClick reads the level number back out of this name, so the format here and the parsing there
// belong together.
std::string buttonName(int level) {
    return formatString("MyButton_%d", level);
}
}  // namespace

// Puts one prepared page node into the scroll view and sets up its buttons for the levels from
// first to last. Pages count from 1 while the node list counts from 0. GetBottonPos finds a page
// by its place in m_vPageNodes, so pages must be added in ascending order from page 1.
void CSelectLevel::SeleOneCsb(const Vec2& position, int first, int last, int page) {
    log("CSelectLevel::SeleOneCsb ID = %d", page - 1);
    CConfig* config = CConfig::GetInstance();
    const Vector<Node*>& nodes = config->m_vLevelNodes;
    if (page < 1 || static_cast<size_t>(page) > nodes.size()) {
        log("CSelectLevel::SeleOneCsb: no page node %d (the loading scene has not built them)", page);
        return;
    }
    Node* node = nodes.at(page - 1);
    // CConfig keeps the page nodes beyond one map, so a node may still hang on an earlier parent
    // and must leave it before it is added here.
    node->removeFromParent();
    node->setPosition(position);
    node->setName(formatString("levelNode%d", page));
    m_pScrollView->addChild(node, kPageNodeZ);
    // Must come before the loop: InitBeatLevelAnimation looks up this page's button through
    // m_vPageNodes.
    m_vPageNodes.pushBack(node);

    for (int level = first; level <= last; ++level) {
        auto* button = dynamic_cast<ui::Button*>(node->getChildByName(buttonName(level)));
        if (!button) continue;
        button->setPressedActionEnabled(true);
        button->setEnabled(true);
        // A reused button may still carry the star row of an earlier map. InitEveStar adds a new
        // one without looking for an old one.
        button->removeChildByName("star_bg");
        button->addClickEventListener([this](Ref* sender) { onClick(sender); });
        Node* label = button->getChildByName("MyLabel");
        // Locked levels keep their click listener, and onClick answers them with the warning
        // sound. They get no star row.
        if (m_iMaxLevel < level) {
            button->loadTextures(kLockPicture, kLockPicture, kLockPicture);
            if (label) label->setVisible(false);
            continue;
        }
        // Numbers of three digits are shrunk a little.
        if (level > 99 && label) label->setScale(0.85f);
        // A button locked by an earlier map of this run (before a login to an account with less
        // progress, say) carries the lock until it is given its section again.
        if (config->m_iMaxOfferedLevel < level || button->getNormalTextureFile() == kLockPicture)
            LevelBtnLoad(level, button);
        // Remembers how far section pictures have been given out. If one map offered levels up to
        // 20 and the next offers 21, just button 21 is loaded again, unless a lower one carries
        // the lock.
        config->m_iMaxOfferedLevel = std::max(config->m_iMaxOfferedLevel, level);
        // The newest level gets its stars at the end of the unlock animation, not here. The flag
        // stays set until onMarkerArrived clears it.
        if (level == m_iMaxLevel && config->m_bNewLevelUnlocked) {
            InitBeatLevelAnimation(level);
        } else {
            InitEveStar(button, level);
        }
    }
}

void CSelectLevel::LevelBtnLoad(int level, ui::Button* button) {
    Node* label = button->getChildByName("MyLabel");
    if (label) label->setVisible(true);
    if (level < 1 || level > CUser::kLevels) return;
    // Level 50 gives index 0 and level 51 index 1, since levels count from 1. The range check
    // above keeps the index inside the table.
    const char* section = kSections[(level - 1) / kLevelsPerSection];
    const std::string picture =
        formatString(label ? "LevelMap/xg_btn_%s.png" : "LevelMap/xg_btn_%s_2.png", section);
    button->loadTextures(picture, picture, picture);
}

// Adds a row of three stars and shows as many, from the left, as the player's best score earns.
// The row's name lets SeleOneCsb remove it when the button is used again.
void CSelectLevel::InitEveStar(ui::Button* button, int level) {
    if (!button || level < 1 || level > CUser::kLevels) return;
    const int score = CSNSManager::GetInstance()->GetMySelf()->m_vScore[level - 1];
    const int stars = CConfig::GetInstance()->GetLevelStarByScore(level, score);
    Sprite* row = Sprite::create("LevelMap/xg_star_bg.png");
    if (!row) return;
    row->setPosition(button->getContentSize().width / 2, -15);
    button->addChild(row, 1, "star_bg");
    for (int k = 0; k < 3; ++k) {
        Sprite* star = Sprite::create("LevelMap/xg_star.png");
        if (!star) continue;
        star->setPosition(16 + 22 * k, 17);
        star->setVisible(stars > k);
        row->addChild(star, 1);
    }
}

// Plays the unlocking of a level over its button. The lock covers the button from the start,
// sparks appear after 1 second, the armature shows and plays at 1.5, the lock goes at 2 and the
// armature is removed at 2.5. The button gets its stars at 2 seconds, together with the end of the
// lock.
void CSelectLevel::InitBeatLevelAnimation(int level) {
    const Vec2 at = GetBottonPos(level);
    Armature* unlock = Armature::create("xg_btn_weijiesuo");
    unlock->setPosition(at);
    m_pScrollView->addChild(unlock, kUnlockZ);
    unlock->getAnimation()->playWithIndex(0, -1, 0);
    unlock->setVisible(false);

    const int page = GetCsb(level);
    Node* pageNode =
        page >= 1 && static_cast<size_t>(page) <= m_vPageNodes.size() ? m_vPageNodes.at(page - 1) : nullptr;
    auto* button =
        pageNode ? dynamic_cast<ui::Button*>(pageNode->getChildByName(buttonName(level))) : nullptr;
    if (!button) return;

    m_pLockSprite = Sprite::create(kLockPicture);
    if (m_pLockSprite) {
        m_pLockSprite->setPosition(at);
        m_pScrollView->addChild(m_pLockSprite, kLockZ, "weijietutu");
    }
    unlock->runAction(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this, at]() {
            if (ParticleSystemQuad* sparks = ParticleSystemQuad::create("LevelMap/unlock.plist")) {
                // The lock may have failed to load, so the button's position stands in for it.
                sparks->setPosition(m_pLockSprite ? m_pLockSprite->getPosition() : at);
                sparks->setPositionType(ParticleSystem::PositionType::RELATIVE);
                m_pScrollView->addChild(sparks, kParticlesZ);
            }
        }),
        DelayTime::create(0.5f), CallFuncN::create([](Node* node) {
            node->setVisible(true);
            static_cast<Armature*>(node)->getAnimation()->playWithIndex(0, -1, 0);
        }),
        DelayTime::create(0.5f), CallFunc::create([this]() {
            if (m_pLockSprite) m_pLockSprite->removeFromParent();
            // Cleared along with the removal, so the member does not outlast the sprite's place on
            // the map.
            m_pLockSprite = nullptr;
        }),
        DelayTime::create(0.5f), CallFuncN::create([this](Node* node) { removeMyChild(node); })));
    button->runAction(Sequence::create(DelayTime::create(2.0f), CallFuncN::create([this, level](Node* node) {
                                           InitEveStar(static_cast<ui::Button*>(node), level);
                                       })));
}

void CSelectLevel::removeMyChild(Node* node) {
    if (node) node->removeFromParent();
}

// Places the marker over level `to`, or flies it there from level `from`. The flight starts after
// 3 seconds, when the 2.5 seconds of the unlock animation are over, and takes 0.9 seconds. Without
// animation onMarkerArrived is not called, so its flags stay as they are.
void CSelectLevel::FeiDieMove(int from, int to, bool animate) {
    // There is no button below level 1, so a start of 0 becomes 1.
    from = std::max(from, 1);
    Armature* marker = Armature::create("ani_ufo2");
    m_pScrollView->addChild(marker, kMarkerZ);
    marker->setScale(0.5f);
    marker->getAnimation()->playWithIndex(0, -1, 1);
    if (!animate) {
        marker->setPosition(GetBottonPos(to) + kHover);
        return;
    }
    marker->setPosition(GetBottonPos(from) + kHover);
    marker->runAction(Sequence::create(
        DelayTime::create(3.0f),
        CallFunc::create([]() { SoundManager::sharedSoundManager()->PlayEffect("sound/menu_moving.mp3"); }),
        MoveTo::create(0.9f, GetBottonPos(to) + kHover), CallFunc::create([this]() { onMarkerArrived(); })));
}

void CSelectLevel::onMarkerArrived() {
    CConfig* config = CConfig::GetInstance();
    // onClick ignores level buttons while this flag is set, so clearing it opens the map to clicks
    // again.
    config->m_bNewLevelUnlocked = false;
    if (config->m_bOpenPrepareOnArrival) AddReadyView(config->m_iCurrentLevel);
    config->m_bOpenPrepareOnArrival = false;
    // The question concerns the level before the current one: with level 21 current, it is asked
    // for level 20.
    if (CMissionManager::getInstance()->getIsRateShow(config->m_iCurrentLevel - 1)) {
        if (UIRateDialogLayer* rate = UIRateDialogLayer::create()) {
            addChild(rate, kRateZ);
            rate->ShowUI();
        }
    }
}

// Gives a button's place in scroll view coordinates: its position inside the page plus the bottom
// of that page. A missing page or button gives (0, 0), which callers cannot tell from a real
// position except by its value.
Vec2 CSelectLevel::GetBottonPos(int level) const {
    const int page = GetCsb(level);
    if (page < 1 || static_cast<size_t>(page) > m_vPageNodes.size()) return Vec2(0, 0);
    Node* button = m_vPageNodes.at(page - 1)->getChildByName(buttonName(level));
    if (!button) return Vec2(0, 0);
    return button->getPosition() + Vec2(0, PageBottom(page));
}
