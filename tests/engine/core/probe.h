/*
 * Probe wraps a node or scene class so that each lifecycle hook first runs the base's version and
 * then appends "id:event" to a LifeLog. The log belongs to the test and is held by reference, so
 * it must outlive every probe, including the destructor's last entry.
 */
#pragma once
// A node that counts its life events, for tests that check when nodes enter, exit and die.

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace testing_support {

struct LifeLog {
    std::vector<std::string> events;
    bool has(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }
};

template <typename Base>
class Probe : public Base {
  public:
    static Probe* make(LifeLog& log, const std::string& name) {
        auto* p = new Probe(log, name);
        // init runs before the caller sees the node, and autorelease means the caller must retain
        // it or add it to a parent to keep it.
        p->init();
        p->autorelease();
        return p;
    }
    ~Probe() override { m_log.events.push_back(m_id + ":destroyed"); }
    void onEnter() override {
        Base::onEnter();
        m_log.events.push_back(m_id + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        m_log.events.push_back(m_id + ":enterDone");
    }
    void onExit() override {
        Base::onExit();
        m_log.events.push_back(m_id + ":exit");
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

  private:
    Probe(LifeLog& log, std::string id) : m_log(log), m_id(std::move(id)) {}
    LifeLog& m_log;
    std::string m_id;
};

using ProbeNode = Probe<engine::Node>;
using ProbeScene = Probe<engine::Scene>;

}  // namespace testing_support
