#include "CLifeValueManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/storage/user_default.h"
#include "patch.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr const char* kLivesKey = "lifevalue_iCurLifeValue";
constexpr const char* kClockKey = "lifevalue_time";
constexpr float kMinFlightSeconds = 0.3f;

std::unique_ptr<CLifeValueManager>& instance() {
    static std::unique_ptr<CLifeValueManager> manager;
    return manager;
}

// The saved clock: whole decimal seconds. Anything else (empty, letters, a sign, an overflow)
// reads as a stopped clock rather than as whatever prefix happens to parse.
time_t parseClock(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return 0;
    return static_cast<time_t>(value);
}

}  // namespace

CLifeValueManager* CLifeValueManager::getInstance() {
    std::unique_ptr<CLifeValueManager>& manager = instance();
    if (!manager) manager.reset(new CLifeValueManager());
    return manager.get();
}

void CLifeValueManager::DestroyInstance() {
    instance().reset();
}

CLifeValueManager::CLifeValueManager() {
    log("CLifeValueManager::CLifeValueManager()");
    Init();
}

void CLifeValueManager::Init() {
    onLoadData();
}

void CLifeValueManager::onLoadData() {
    UserDefault* settings = UserDefault::getInstance();
    m_iCurLifeValue = settings->getIntegerForKey(kLivesKey, -1);
    m_tStartTime = parseClock(settings->getStringForKey(kClockKey, "0"));
    if (m_iCurLifeValue < 0) m_iCurLifeValue = kMaxLives;  // a fresh install
    if (m_iCurLifeValue >= kMaxLives) m_tStartTime = 0;
}

void CLifeValueManager::onSaveData() {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kLivesKey, m_iCurLifeValue);
    if (m_iCurLifeValue >= kMaxLives) m_tStartTime = 0;
    settings->setStringForKey(kClockKey, patch::to_string(static_cast<long>(m_tStartTime)));
}

void CLifeValueManager::StartTime() {
    m_tStartTime = engine::clock().unixTime();
    onSaveData();
}

int CLifeValueManager::UpdateTime() {
    if (m_iCurLifeValue > kMaxLives - 1) return 0;
    const time_t now = engine::clock().unixTime();
    if (m_tStartTime == 0) {
        // Saved at once: a count saved with a stopped clock would otherwise restart it at the next
        // run, and the time in between would regenerate nothing.
        m_tStartTime = now;
        onSaveData();
    }
    time_t elapsed = now - m_tStartTime;
    if (elapsed < 0) {
        // The device time went back past the clock: start the period again from now instead of
        // waiting for the device to catch up.
        log("CLifeValueManager::UpdateTime the clock lies %ld s in the future, restarting it",
            static_cast<long>(-elapsed));
        m_tStartTime = now;
        elapsed = 0;
        onSaveData();
    }
    const time_t gain = elapsed / kSecondsPerLife;
    const int result = kSecondsPerLife - static_cast<int>(elapsed % kSecondsPerLife);
    if (gain == 0) return result;

    m_tStartTime = now;
    const long credited = static_cast<long>(std::min<time_t>(gain, kMaxLives));
    m_iCurLifeValue = static_cast<int>(std::min<long>(m_iCurLifeValue + credited, kMaxLives));
    log("CLifeValueManager::UpdateTime +%ld lives, now %d", static_cast<long>(gain), m_iCurLifeValue);
    onSaveData();
    return 0;
}

float CLifeValueManager::AnimateSplashExpend(Node* node, const Vec2& from, const Vec2& to, float speed,
                                             const std::string& spriteFile, const std::string& streakFile,
                                             int count) {
    // A speed that is not positive would make the flight endless; it flies in the shortest time.
    const float flight = speed > 0 ? from.distance(to) / speed : 0;
    const float duration = std::max(kMinFlightSeconds, flight);
    if (!node) return duration;
    CConfig* config = CConfig::GetInstance();
    for (int i = 0; i < count; ++i) {
        int x1 = config->GetRandom(300, 500);
        int x2 = config->GetRandom(-300, -100);
        const int y = config->GetRandom(-200, 300);
        if (i < count / 2) std::swap(x1, x2);
        BezierConfig path;
        path.controlPoint_1 = from + Vec2(static_cast<float>(x2), static_cast<float>(y));
        path.controlPoint_2 = from + Vec2(static_cast<float>(x1), static_cast<float>(y + 100));
        path.endPosition = to;
        const float seconds = duration + static_cast<float>(config->GetRandom(-2, 2)) * 0.1f;

        Node* holder = Node::create();
        node->addChild(holder, 10);
        if (Sprite* sprite = Sprite::create(spriteFile)) {
            sprite->setScale(0.5333f);
            sprite->setPosition(from);
            holder->addChild(sprite, 10);
            sprite->runAction(Sequence::create(BezierTo::create(seconds, path), RemoveSelf::create()));
        }
        MotionStreak* streak = MotionStreak::create(0.3f, 1, 16, Color3B::WHITE, streakFile);
        if (!streak) continue;
        streak->setPosition(from);
        holder->addChild(streak, 0);
        // The first streak's arrival clicks; the others land silently.
        CallFunc* click = i == 0 ? CallFunc::create([] {
            SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
        })
                                 : nullptr;
        streak->runAction(Sequence::create(BezierTo::create(seconds, path), click, RemoveSelf::create()));
    }
    return duration;
}
