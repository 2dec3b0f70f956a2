#pragma once
// The fixture of the sign-in tests: a sign-in table of recognisable rows, a recording analytics
// sink, and a fresh sign-in manager made from whatever the test saved before asking for it.

#include <memory>
#include <string>

#include "CMissionManager.h"
#include "engine/input/notification_center.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/storage/user_default.h"
#include "tests/Classes/game_fixture.h"

namespace mission_testing {

// Row n (1..7) of the test table credits n x 11 coins.
constexpr const char* kTable = "step,kind,gold\n1,0,11\n2,0,22\n3,0,33\n4,0,44\n5,0,55\n6,0,66\n7,0,77\n";

class SignIn : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        CMissionManager::DestroyInstance();
        harness().resources().write("res/mission_signup.csv", kTable);
        m_sink = std::make_shared<engine::RecordingAnalyticsSink>();
        engine::setAnalyticsSink(m_sink);
        engine::NotificationCenter::getInstance()->addObserver(this, "sns_daily_change",
                                                               [this](engine::Ref*) { ++m_dailyPosts; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::setAnalyticsSink(nullptr);
        CMissionManager::DestroyInstance();
        GameTest::TearDown();
    }

    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    CMissionManager* manager() { return CMissionManager::getInstance(); }
    // Saves a last claim on year-month-day with `streak`, and makes the manager afresh from it.
    void savedClaim(int year, int month, int day, int streak) {
        settings()->setIntegerForKey("mission_iSignupYear", year);
        settings()->setIntegerForKey("mission_iSignupMonth", month);
        settings()->setIntegerForKey("mission_iSignupDay", day);
        settings()->setIntegerForKey("mission_iSignupID", streak);
        CMissionManager::DestroyInstance();
    }
    // Runs the grant for today = year-month-day.
    void openOn(int year, int month, int day) {
        CMissionManager* m = manager();
        m->m_iYear = year;
        m->m_iMonth = month;
        m->m_iDay = day;
        m->Init();
    }
    int coins() { return CConfig::GetInstance()->m_iJinbiNum; }
    // The labels of the daily analytics events so far.
    std::vector<std::string> dailyLabels() const {
        std::vector<std::string> labels;
        for (const engine::AnalyticsRecord& record : m_sink->records())
            if (record.name == "u_msg_daily_show_sum") labels.push_back(record.label);
        return labels;
    }

    std::shared_ptr<engine::RecordingAnalyticsSink> m_sink;
    int m_dailyPosts = 0;
};

}  // namespace mission_testing
