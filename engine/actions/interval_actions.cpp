/*
 * Animates node properties from a progress value t and schedules child actions inside Sequence,
 * Spawn and Repeat. The simple actions record the node's state in startWithTarget, and update
 * works out the new value from that record and t, so starting must come first. Actions with an
 * absolute end mostly have no reverse, because their starting state is unknown until they run. The
 * composites turn t into elapsed time, derive each child's own progress from it, and finish a
 * child with update(1) followed by stop. A child can stop its composite from inside update, which
 * is why m_target is tested again afterwards.
 */
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {
// Slack for float rounding, so that a child whose end is missed by a hair still finishes in this
// step.
constexpr float kEpsilon = 1e-6f;

template <typename T>
T* made(T* action, float duration) {
    // A negative duration becomes 0, so the composites can add up and compare lengths without
    // running backwards.
    action->setDuration(std::max(0.f, duration));
    action->autorelease();
    return action;
}

// Rounds to the nearest step instead of cutting off: from 0 to 255 at t = 0.5 is 127.5, which
// gives 128. The difference is signed, so falling values work as well.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<int>(to) - from) * t));
}
}  // namespace

// --- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->m_delta = delta;
    return made(a, duration);
}
MoveBy* MoveBy::clone() const {
    return create(m_duration, m_delta);
}
MoveBy* MoveBy::reverse() const {
    return create(m_duration, -m_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin at the same point, so the first update sees no outside movement.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    // Whatever moved the node since our last step moves our path too.
    m_start += m_target->getPosition() - m_previous;
    // Suppose the start is x = 0, the delta is 10 and t = 0.5 left the node at 5. If something
    // else pushes it to 7, m_start becomes 2, and t = 0.6 places it at 2 + 6 = 8.
    Vec2 position = m_start + m_delta * t;
    m_target->setPosition(position);
    m_previous = position;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->m_end = position;
    return made(a, duration);
}
MoveTo* MoveTo::clone() const {
    return create(m_duration, m_end);
}
MoveTo* MoveTo::reverse() const {
    return noReverse("MoveTo");
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The delta depends on where the node is now, so it is worked out anew on each start;
    // MoveBy::update does the rest. The node lands on m_end provided nothing else moves it
    // meanwhile.
    m_delta = m_end - target->getPosition();
}

// --- Bezier

float BezierBy::bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->m_config = config;
    return made(a, duration);
}
BezierBy* BezierBy::clone() const {
    return create(m_duration, m_config);
}
BezierBy* BezierBy::reverse() const {
    // Walks the same curve from its far end: the control points swap places and all points become
    // relative to the old end. For controls (2,5) and (8,5) with end (10,0), the result is (-2,5),
    // (-8,5) and (-10,0).
    BezierConfig r{m_config.controlPoint_2 - m_config.endPosition,
                   m_config.controlPoint_1 - m_config.endPosition, -m_config.endPosition};
    return create(m_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void BezierBy::update(float t) {
    if (!m_target) return;
    const BezierConfig& c = m_config;
    // The first point is 0 because the curve is relative to the start, so the offset is zero at t
    // = 0 and endPosition at t = 1.
    Vec2 offset(bezierAt(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                bezierAt(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
    m_start += m_target->getPosition() - m_previous;
    Vec2 position = m_start + offset;
    m_target->setPosition(position);
    m_previous = position;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->m_absolute = config;
    return made(a, duration);
}
BezierTo* BezierTo::clone() const {
    return create(m_duration, m_absolute);
}
BezierTo* BezierTo::reverse() const {
    return noReverse("BezierTo");
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 s = target->getPosition();
    // The absolute points stay untouched in m_absolute, so a restart from another position
    // converts them afresh. This must follow the base call, and update then reads m_config.
    m_config = {m_absolute.controlPoint_1 - s, m_absolute.controlPoint_2 - s, m_absolute.endPosition - s};
}

// --- Jump

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->m_delta = delta;
    a->m_height = height;
    // Asks for at least one hop, so a zero or negative count still jumps once.
    a->m_jumps = std::max(1, jumps);
    return made(a, duration);
}
JumpBy* JumpBy::clone() const {
    return create(m_duration, m_delta, m_height, m_jumps);
}
JumpBy* JumpBy::reverse() const {
    // Height and count stay the same, since each hop is symmetric in time.
    return create(m_duration, -m_delta, m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Progress within the current hop. With 2 jumps and height 40, t = 0.25 gives frac 0.5 and a
    // peak of 40 * 4 * 0.25 = 40, and t = 0.5 gives frac 0, back on the ground.
    float frac = std::fmod(t * m_jumps, 1.f);
    // Keeps the node grounded at the end, and also past it: an overshooting ease can send t above
    // 1, which would otherwise begin another hop.
    if (t >= 1) frac = 0;
    float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    // Takes in outside movement as MoveBy does, and has to happen before the new position is set.
    m_start += m_target->getPosition() - m_previous;
    Vec2 position = m_start + Vec2(x, y);
    m_target->setPosition(position);
    m_previous = position;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->m_end = position;
    a->m_height = height;
    a->m_jumps = std::max(1, jumps);
    return made(a, duration);
}
JumpTo* JumpTo::clone() const {
    return create(m_duration, m_end, m_height, m_jumps);
}
JumpTo* JumpTo::reverse() const {
    return noReverse("JumpTo");
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Only the travel is replaced; the hops from JumpBy::update are added on top of it.
    m_delta = m_end - target->getPosition();
}

// --- Scale

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return made(a, duration);
}
ScaleTo* ScaleTo::clone() const {
    return create(m_duration, m_endX, m_endY);
}
ScaleTo* ScaleTo::reverse() const {
    return noReverse("ScaleTo");
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Stored as a difference so that ScaleBy can share update while working out its deltas in
    // another way.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return made(a, duration);
}
ScaleBy* ScaleBy::clone() const {
    return create(m_duration, m_endX, m_endY);
}
ScaleBy* ScaleBy::reverse() const {
    // Undoes a multiplication by its reciprocal: a factor of 4 is reversed by 0.25. This needs
    // non-zero factors.
    return create(m_duration, 1 / m_endX, 1 / m_endY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Goes straight to ActionInterval, since ScaleTo would treat the factors as final scales.
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // m_endX is a factor here. A start of 2 and a factor of 3 give a delta of 4, so the scale ends
    // at 6.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

// --- Rotate

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo();
    a->m_end = degrees;
    return made(a, duration);
}
RotateTo* RotateTo::clone() const {
    return create(m_duration, m_end);
}
RotateTo* RotateTo::reverse() const {
    return noReverse("RotateTo");
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // fmod leaves a value between -360 and 360, so one correction is enough to reach the shorter
    // way. From 10 to 350 the difference of 340 becomes -20, and the node ends at -10, the same
    // direction as 350.
    m_delta = std::fmod(m_end - m_start, 360.f);
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy();
    a->m_delta = degrees;
    return made(a, duration);
}
RotateBy* RotateBy::clone() const {
    return create(m_duration, m_delta);
}
RotateBy* RotateBy::reverse() const {
    return create(m_duration, -m_delta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The delta is used whole, unlike in RotateTo, so 720 degrees makes two full turns.
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// --- Fade

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->m_to = opacity;
    return made(a, duration);
}
FadeTo* FadeTo::clone() const {
    return create(m_duration, m_to);
}
FadeTo* FadeTo::reverse() const {
    return noReverse("FadeTo");
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at the start, so the fade continues from whatever opacity the node has then.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_from, m_to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    // Sets just the end value: a node that is already half opaque fades in from there, not from 0.
    a->m_to = 255;
    return made(a, duration);
}
FadeIn* FadeIn::clone() const {
    return create(m_duration);
}
FadeTo* FadeIn::reverse() const {
    // Fades to 0, not to the opacity the node had before the fade in.
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->m_to = 0;
    return made(a, duration);
}
FadeOut* FadeOut::clone() const {
    return create(m_duration);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(m_duration);
}

// --- Tint

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->m_to = Color3B(r, g, b);
    return made(a, duration);
}
TintTo* TintTo::clone() const {
    return create(m_duration, m_to.r, m_to.g, m_to.b);
}
TintTo* TintTo::reverse() const {
    return noReverse("TintTo");
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(
        Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* a = new TintBy();
    a->m_dr = dr;
    a->m_dg = dg;
    a->m_db = db;
    return made(a, duration);
}
TintBy* TintBy::clone() const {
    return create(m_duration, m_dr, m_dg, m_db);
}
// Negates the change, but cannot give back what clamping cut off: 200 + 100 stops at 255, and the
// reverse then leads to 155.
TintBy* TintBy::reverse() const {
    return create(m_duration, static_cast<int16_t>(-m_dr), static_cast<int16_t>(-m_dg),
                  static_cast<int16_t>(-m_db));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t) {
    if (!m_target) return;
    auto channel = [t](uint8_t from, int16_t delta) {
        // Clamped before the narrowing, or a sum above 255 would wrap round to a dark value. From
        // 200 with a delta of 100, t = 0.5 gives 250 and t = 1 gives 255. The long matches what
        // lround returns.
        return static_cast<uint8_t>(std::clamp<long>(std::lround(from + delta * t), 0, 255));
    };
    m_target->setColor(Color3B(channel(m_from.r, m_dr), channel(m_from.g, m_dg), channel(m_from.b, m_db)));
}

// --- Blink

Blink* Blink::create(float duration, int blinks) {
    auto* a = new Blink();
    // At least 1, because update divides by it.
    a->m_blinks = std::max(1, blinks);
    return made(a, duration);
}
Blink* Blink::clone() const {
    return create(m_duration, m_blinks);
}
Blink* Blink::reverse() const {
    return clone();
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    // The last step leaves visibility alone, as stop puts the original value back.
    if (!m_target || t >= 1) return;
    float slice = 1.f / m_blinks;
    float m = std::fmod(t, slice);
    // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5 long, so t = 0.1 hides the node and t = 0.3 shows it.
    m_target->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Restored before the base stop, while m_target is still at hand.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

// --- DelayTime

DelayTime* DelayTime::create(float duration) {
    // Has no update of its own; its duration alone holds back what follows in a Sequence.
    return made(new DelayTime(), duration);
}
DelayTime* DelayTime::clone() const {
    return create(m_duration);
}
DelayTime* DelayTime::reverse() const {
    return create(m_duration);
}

// --- Sequence

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->m_actions.pushBack(a);
        // Pushed together with the action so that one index serves both lists, even when nulls are
        // skipped. Durations 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5.
        s->m_starts.push_back(total);
        total += a->getDuration();
    }
    return made(s, total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // The children hold running state of their own, so the copy needs separate ones.
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.data().rbegin(); it != m_actions.data().rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One child without a reverse makes the whole sequence irreversible.
        if (!r) return noReverse("Sequence");
        reversed.push_back(r);
    }
    return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started yet. Each starts when its turn comes in update, so that it records the
    // node as the children before it left it.
    m_current = 0;
    m_running = nullptr;
}

void Sequence::stop() {
    // m_running is null between children, so one that has finished is not stopped again.
    if (m_target && m_running) m_running->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float now = t * m_duration;
    // Loops so that one long step can finish several children. With durations 1 and 2, t = 0.5
    // means now = 1.5: the first gets update(1) and stop, then the second starts and gets (1.5 -
    // 1) / 2 = 0.25.
    while (m_target && m_current < m_actions.size()) {
        if (!m_running) {
            FiniteTimeAction* next = m_actions.at(m_current);
            next->startWithTarget(m_target);
            m_running = next;
            m_runningStart = m_starts[m_current];
        }
        FiniteTimeAction* action = m_running;
        const float start = m_runningStart;
        const float length = action->getDuration();
        // The test on t finishes all remaining children at the end, whatever rounding the summed
        // starts have gathered.
        if (t >= 1 || now + kEpsilon >= start + length) {
            action->update(1);
            // The call-back may have stopped this sequence.
            if (!m_target) return;
            // Not reached if the update stopped this sequence, because stop has then already
            // stopped the running child.
            action->stop();
            ++m_current;
            m_running = nullptr;
            continue;
        }
        action->update(length > 0 ? (now - start) / length : 1);
        return;
    }
}

// --- Spawn

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->m_actions.pushBack(a);
        longest = std::max(longest, a->getDuration());
    }
    // One flag per child that was kept, so nulls must be skipped before this.
    s->m_done.assign(s->m_actions.size(), false);
    return made(s, longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : m_actions) {
        // The children still begin together: one that is shorter than the rest runs at the
        // beginning of the reversed spawn, not at its end.
        FiniteTimeAction* r = a->reverse();
        if (!r) return noReverse("Spawn");
        reversed.push_back(r);
    }
    return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on every start, so the same spawn can run again.
    m_done.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

// Children marked done were already stopped in update, so the others alone are stopped here.
void Spawn::stop() {
    if (m_target)
        for (size_t i = 0; i < m_actions.size(); ++i)
            if (!m_done[i]) m_actions.at(i)->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * m_duration;
    // m_target is part of the condition because a child's ordinary update may also stop the spawn,
    // and the rest must then be left alone.
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_done[i]) continue;
        FiniteTimeAction* a = m_actions.at(i);
        const float length = a->getDuration();
        // A child of length 1 in a spawn of length 4 is at 0.5 when t = 0.125 and done at t =
        // 0.25. A zero length counts as done at once and avoids the division.
        const float local = length > 0 ? std::min(1.f, now / length) : 1.f;
        if (t >= 1 || local + kEpsilon >= 1) {
            a->update(1);
            if (!m_target) return;
            a->stop();
            // Later steps skip this child, so it no longer writes its final value over what others
            // do to the node.
            m_done[i] = true;
        } else {
            a->update(local);
        }
    }
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    auto* r = new Repeat();
    r->m_inner = action;
    // Held as a plain pointer, so the reference is taken by hand and given back in the destructor.
    action->retain();
    // Zero is raised to one pass, and the duration below uses the corrected count.
    r->m_times = std::max(1u, times);
    return made(r, action->getDuration() * static_cast<float>(r->m_times));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::clone() const {
    // The copy gets an inner action of its own, since the inner one carries the state of the pass
    // in progress.
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : noReverse("Repeat");
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    // The first pass starts here; update starts the later ones.
    m_inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last pass update has already stopped the inner action.
    if (m_target && m_completed < m_times) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float length = m_inner->getDuration();
    const float now = t * m_duration;
    Node* target = m_target;
    while (m_target && m_completed < m_times) {
        // End of the current pass on the repeat's own clock. With length 2 and 3 passes, t = 0.5
        // means now = 3: the first pass ends at 2 and is finished, and the second, ending at 4,
        // gets (3 - 2) / 2 = 0.5.
        const float end = length * static_cast<float>(m_completed + 1);
        // With a zero-length inner action every end is 0, so all passes run within a single
        // update.
        if (t >= 1 || now + kEpsilon >= end) {
            m_inner->update(1);
            if (!m_target) return;
            m_inner->stop();
            ++m_completed;
            // Restarting makes the inner action record the node's state again, so relative changes
            // add up from pass to pass. It is skipped after the last pass, in line with the test
            // in stop.
            if (m_completed < m_times) m_inner->startWithTarget(target);
            continue;
        }
        m_inner->update(length > 0 ? (now - (end - length)) / length : 1);
        return;
    }
}

}  // namespace engine
