/*
 * Shows the player to beat: a query to the online service, a spinner while it runs, then a picture
 * and two figures. requestChallenge registers the node as an observer and asks; OnNetworkNotify
 * stores the answer's record in m_pUser and passes on to onUpdateView, which fills the holder and
 * the labels. m_bListening remembers a registration still to be removed, and m_bEnded shuts out
 * requests after doDestroy. The static picture functions use none of this state.
 */
#include "game/CUserHeadNode.h"

#include <algorithm>
#include <string>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kActionChallenger = 27;
constexpr int kArcadeModal = 1;
constexpr int kBorderTag = 10086;
constexpr float kPictureSide = 110;
constexpr size_t kShortIdDigits = 11;
constexpr int kBuiltInHeads = 24;
const Vec2 kPictureCentre(55, 55);
const Vec2 kPictureNudge(5, 12);
const Color3B kScoreColour(255, 234, 0);
const char* const kCutArmature = "ani_qietouxiang";

// An empty sprite replaces a picture that cannot be loaded, so init can scale it and add children
// without a null check.
Sprite* spriteOf(const char* file) {
    Sprite* sprite = Sprite::create(file);
    return sprite ? sprite : Sprite::create();
}

Node* downloadedPicture(CUser* user, const std::string& url, float side) {
    UrlSprite* picture = UrlSprite::Create(user->m_iUID, url, Size(side, side), false);
    if (picture) picture->DisplayLoading();
    return picture;
}

Label* figureLabel(const std::string& text, float y) {
    Label* label = Label::createWithTTF(text, "font.TTF", 20);
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    label->setPosition(Vec2(0, y));
    return label;
}

}  // namespace

CUserHeadNode* CUserHeadNode::create() {
    auto* head = new CUserHeadNode();
    if (!head->init()) {
        delete head;
        return nullptr;
    }
    head->autorelease();
    return head;
}

// A head removed while still waiting would otherwise stay registered, and the next answer would
// call a destroyed object.
CUserHeadNode::~CUserHeadNode() {
    stopListening();
}

bool CUserHeadNode::init() {
    if (!Node::init()) return false;
    m_pUser = nullptr;
    // Registered up front because doDestroy creates the slash armature by this name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string("Animal/") + kCutArmature +
                                                            ".ExportJson");

    m_pHeadSprite = spriteOf("ui_facebook/ui_fb_head_max.png");
    m_pHeadSprite->setScale(0.5f);
    addChild(m_pHeadSprite, 1);
    // As a child of the frame sprite the holder inherits its 0.5 scale, so a picture of side 110
    // covers 55 units of the head.
    m_pHeadHolder = Node::create();
    m_pHeadSprite->addChild(m_pHeadHolder);
    Sprite* border = spriteOf("ui_facebook/ui_fb_head_max_border.png");
    const Size frame = m_pHeadSprite->getContentSize();
    border->setPosition(Vec2(frame.width / 2, frame.height / 2) + Vec2(-2, 2));
    m_pHeadSprite->addChild(border, 5, kBorderTag);

    m_pSpinner = spriteOf("ui_facebook/ui_head_refresh.png");
    m_pSpinner->setScale(0.7f);
    m_pSpinner->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
    m_pSpinner->setVisible(false);
    addChild(m_pSpinner, 10);

    m_pLbChallengeLevel = figureLabel(formatString("LV:%d", CConfig::GetInstance()->m_iArcadeIndex + 2), -38);
    m_pLbChallengeScore = figureLabel("", -58);
    m_pLbChallengeScore->setColor(kScoreColour);
    addChild(m_pLbChallengeLevel);
    addChild(m_pLbChallengeScore);
    setVisible(false);
    return true;
}

void CUserHeadNode::requestChallenge(int level, int score) {
    // The visible spinner doubles as the pending flag: a second call before the answer is dropped,
    // its level and score unstored.
    if (m_bEnded || m_pSpinner->isVisible()) return;
    setVisible(true);
    m_iChallengeLevel = level;
    m_iChallengeScore = score;
    // Spinner and labels are reset before the query because a cached answer arrives inside that
    // call; resetting them afterwards would wipe the figures just filled in and leave the spinner
    // turning.
    m_pSpinner->setVisible(true);
    m_pLbChallengeLevel->setString("");
    m_pLbChallengeScore->setString("");
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->AddNetworkObserver(this);
    // Also set before the query: stopListening does nothing while this is false, so an answer
    // inside the call could not unregister.
    m_bListening = true;
    sns->ActionArcadeQueryChallengeUser(kArcadeModal, level, score);
}

void CUserHeadNode::OnNetworkNotify(int actionId, STNotifyState state) {
    if (m_pUser) {
        stopListening();
        return;
    }
    if (actionId != kActionChallenger || !state.success || state.param2 < 0) return;
    m_pSpinner->setVisible(false);
    CSNSManager* sns = CSNSManager::GetInstance();
    const int uid = state.param2;
    // Uid 0 names nobody, so the player's own record is taken and isSelf becomes 1; uid 42 is
    // looked up and isSelf is 0.
    m_pUser = uid != 0 ? sns->GetUserByUID(uid) : sns->GetMySelf();
    onUpdateView(uid == 0 ? 1 : 0);
    stopListening();
}

void CUserHeadNode::onUpdateView(int isSelf) {
    if (!m_pUser) return;
    m_pSpinner->setVisible(false);
    SetUserHeadUI(m_pHeadHolder, m_pUser);
    if (isSelf == 1) {
        m_pLbChallengeLevel->setString("--");
        m_pLbChallengeScore->setString("--");
        return;
    }
    m_pLbChallengeLevel->setString(formatString("LV %d", m_pUser->m_iArcadeLevel));
    m_pLbChallengeScore->setString(formatString("%d", m_pUser->m_iArcadeScore));
}

void CUserHeadNode::SetUserHeadUI(Node* holder, CUser* user) {
    if (!holder) return;
    // Emptied before the new picture is made, so a user without one leaves an empty holder, not
    // the previous player's face.
    holder->removeAllChildren();
    Node* picture = CreateUserPicture(user, kPictureSide);
    if (!picture) return;
    picture->setPosition(kPictureCentre);
    holder->addChild(picture);
    picture->setPosition(picture->getPosition() + kPictureNudge);
}

Node* CUserHeadNode::CreateUserPicture(CUser* user, float side, bool builtInForShortIds) {
    if (!user) return nullptr;
    if (!user->m_sImg.empty()) return downloadedPicture(user, user->m_sImg, side);
    // The id is judged by its length alone: 100000000001 (12 digits) passes, 10000000000 (11
    // digits) does not.
    const bool longId = std::to_string(user->m_i64Id).size() > kShortIdDigits;
    // Comes before the download below because kind 1 gets the built-in head even when its id is
    // long.
    if (user->m_iUType == 1 || (builtInForShortIds && !longId)) return BuiltInHead(user->m_iHeadID, side);
    if (longId) return downloadedPicture(user, user->getPhotoUrl(), side);
    log("该用户faecebookID不正常，无法获取头像");
    return nullptr;
}

// Ids count from 0 and frames from 1: 0 gives sns_head1, 23 gives sns_head24, 30 also gives
// sns_head24 and -5 gives sns_head1.
Sprite* CUserHeadNode::BuiltInHead(int headId, float width) {
    // An id outside the sheet shows its nearest head.
    const int head = std::clamp(headId, 0, kBuiltInHeads - 1) + 1;
    SpriteFrame* frame =
        SpriteFrameCache::getInstance()->getSpriteFrameByName(formatString("sns_head%d.png", head));
    Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    // Guards the division below; a frame without width is returned unscaled.
    if (!sprite || sprite->getContentSize().width <= 0) return sprite;
    sprite->setScale(width / sprite->getContentSize().width);
    return sprite;
}

void CUserHeadNode::doDestroy(int cut) {
    // The frame may be gone after a cut, and the stage is over either way.
    if (m_bEnded) return;
    m_bEnded = true;
    m_pSpinner->setVisible(false);
    stopListening();
    m_pLbChallengeLevel->setVisible(false);
    m_pLbChallengeScore->setVisible(false);
    if (cut != 1) return;
    Armature* slash = Armature::create(kCutArmature);
    // Hung on the head, not on the frame, so the slash plays on after the frame has removed
    // itself.
    addChild(slash, 10);
    slash->getAnimation()->playWithIndex(0);
    // The frame goes after 0.3 s and the head after 1 s, which leaves the slash about 0.7 s alone.
    // m_pHeadSprite must not be used once the frame is gone.
    m_pHeadSprite->runAction(Sequence::create(
        FadeOut::create(0.3f),
        CallFunc::create([] { SoundManager::sharedSoundManager()->PlayEffect("sound/game_silie.mp3"); }),
        RemoveSelf::create()));
    runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
}

void CUserHeadNode::LoadingUI(Label* label) {
    if (!label) return;
    // Runs 1, 2, 3, 0, so a new head starts with one dot and four calls make a cycle.
    m_iLoadingDots = (m_iLoadingDots + 1) % 4;
    label->setString(m_iLoadingDots == 0 ? "connecting" : "connecting" + std::string(m_iLoadingDots, '.'));
}

// Harmless to repeat: the answer, doDestroy and the destructor all come here, and the manager is
// called only while a registration stands.
void CUserHeadNode::stopListening() {
    if (!m_bListening) return;
    m_bListening = false;
    CSNSManager::GetInstance()->DelNetworkObserver(this);
}
