#pragma once
// The store over the small level content of tests/fixtures/levels (read as "levels/..."), built
// afresh for every test. Its level table has CR-LF line ends and blank lines; its rows are:
//   level 1: shape 101 (every key), stars 100 / 200 / 300, extra creatures after 5 s every 7 s;
//   level 2: shape 102 (six start points), 90 s, start points 2 and 4 left out;
//   level 3: shape 102, start points "1_3" with "2" left out, a short row;
//   level 4: shape 103 (broken JSON), an empty goal, 60 s, left out "_1__3_";
//   levels 5, 6, 7, 8: shapes 104 (bad items), 105 (absent and mistyped keys), 106 (not an object)
//   and 999 (missing);
//   level 9: shape 107 (coordinates at and past the largest taken).

#include "engine/storage/file_utils.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace game_testing {

class LevelFixtureTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(PLATECUT_FIXTURES);
        m_config = CConfig::GetInstance();
    }

    CConfig* config() { return m_config; }

  private:
    CConfig* m_config = nullptr;
};

}  // namespace game_testing
