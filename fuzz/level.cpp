// Level files: the input replaces the shape file of level 1 when it is JSON, the arcade chapters when
// it starts as that table does, else the level table; the store reads it, and a game scene of level
// 1 (of the first arcade stage for the chapters) is built and run for some frames.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "fuzz/support/fuzz_harness.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    testing_support::Harness& harness = fuzzing::harness();
    static const bool ready = [&] {
        // The fuzzed files come first; everything else is the shipped content.
        engine::FileUtils::getInstance()->setSearchPaths(
            {harness.resources().path(), PLATECUT_RESOURCES_DIR});
        return true;
    }();
    (void)ready;
    const std::string input = fuzzing::text(data, size);
    const bool json = input.find_first_not_of(" \t\r\n") != std::string::npos &&
                      input[input.find_first_not_of(" \t\r\n")] == '{';
    const bool arcade = !json && input.compare(0, 7, "chapter") == 0;
    const std::string file = json     ? "levels/Level_1.json"
                             : arcade ? "levels/endless_mod.csv"
                                      : "levels/Ani_Num.csv";
    fuzzing::writeResource(file, data, size);

    CConfig::DestroyInstance();
    CConfig* config = CConfig::GetInstance();
    config->m_iGameMode = arcade ? ENM_MODE_ARCADE : ENM_MODE_CLASSIC;
    if (arcade) config->OnLoadArcadeLevelDatas();
    const int level = arcade ? config->GetCurArcadeLevelID() : 1;
    if (level >= 1) {
        config->m_iCurrentLevel = level;
        engine::Director::getInstance()->replaceScene(HelloWorld::createScene());
        for (int i = 0; i < 30; ++i) harness.frame();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
    }
    std::remove((harness.resources().path() + file).c_str());
    harness.frame();
    return 0;
}
