#include "SoundManager.h"

#include "engine/audio/audio_engine.h"
#include "resources/CConfig.h"

using engine::AudioEngine;

namespace {

struct SoundFile {
    const char* path;
    bool music;
};

// Every sound of the game, in preload order. "sound/menu_warning.mp3" is listed twice, as the
// game always had it; preloading it again costs nothing.
const SoundFile kAllSounds[] = {
    {"sound/fail.mp3", false},
    {"sound/success.mp3", false},
    {"sound/complate.mp3", false},
    {"sound/store_cost.mp3", false},
    {"sound/game_score.mp3", false},
    {"sound/game_warning.mp3", false},
    {"sound/game_gangban1.mp3", false},
    {"sound/game_gangban2.mp3", false},
    {"sound/game_gangban3.mp3", false},
    {"sound/game_cut.mp3", false},
    {"sound/menu_warning.mp3", false},
    {"sound/desert.mp3", true},
    {"sound/fail_down.mp3", false},
    {"sound/grassland.mp3", true},
    {"sound/hardlevel.mp3", true},
    {"sound/iceworld.mp3", true},
    {"sound/item_saw.mp3", false},
    {"sound/item_ufo.mp3", false},
    {"sound/menu_moving.mp3", false},
    {"sound/menu_start.mp3", false},
    {"sound/menu_warning.mp3", false},
    {"sound/succeed_number.mp3", false},
    {"sound/succeed_star2.mp3", false},
    {"sound/volcano.mp3", true},
    {"sound/zhujiemian.mp3", true},
    {"sound/FRE.mp3", false},
    {"sound/scene1_jingyu.mp3", false},
    {"sound/scene1_yezi1.mp3", false},
    {"sound/scene1_yezi2.mp3", false},
    {"sound/scene2_chibang.mp3", false},
    {"sound/scene2_chibang2.mp3", false},
    {"sound/scene2_xianrenzhang.mp3", false},
    {"sound/scene3_dianshayu.mp3", false},
    {"sound/scene3_ice.mp3", false},
    {"sound/scene3_icebroken.mp3", false},
    {"sound/scene3_shayuchuxian.mp3", false},
    {"sound/scene3_songshu.mp3", false},
    {"sound/scene4_fire.mp3", false},
    {"sound/scene4_kuangshi.mp3", false},
    {"sound/scene4_maopao.mp3", false},
    {"sound/scene4_bone.mp3", false},
    {"sound/scene4_suilie.mp3", false},
    {"sound/scene_stone.mp3", false},
    {"sound/scene1_treedown.mp3", false},
    {"sound/scene1_stone2.mp3", false},
    {"sound/item_jiguang.mp3", false},
    {"sound/succeed_new_record.mp3", false},
    {"sound/game_stone.mp3", false},
    {"sound/game_anideath.mp3", false},
    {"sound/game_timeover.mp3", false},
    {"sound/ani_bianda.mp3", false},
    {"sound/ani_bianse.mp3", false},
    {"sound/ani_fangpi.mp3", false},
    {"sound/ani_xingxing.mp3", false},
    {"sound/ani_dishu.mp3", false},
    {"sound/ani_dishu1.mp3", false},
    {"sound/ani_shengcheng1.mp3", false},
    {"sound/ani_shengcheng2.mp3", false},
    {"sound/scene_shanguang.mp3", false},
    {"sound/scene_get.wav", false},
    {"sound/scene5_tengman.mp3", false},
    {"sound/scene5_yachi.mp3", false},
    {"sound/jungle.mp3", true},
    {"sound/scene5_ani.wav", false},
    {"sound/scene5_disappear.mp3", false},
    {"sound/scene5_plant.mp3", false},
    {"sound/game_crystal.mp3", false},
    {"sound/game_crystal2.mp3", false},
    {"sound/ani_baozi.mp3", false},
    {"sound/game_reward.mp3", false},
    {"sound/lose.mp3", true},
    {"sound/win.mp3", true},
    {"sound/game_PointUp.mp3", true},
};

bool soundOn() {
    return CConfig::GetInstance()->m_bSoundOn;
}

}  // namespace

SoundManager* SoundManager::sharedSoundManager() {
    static SoundManager* instance = new SoundManager();
    return instance;
}

void SoundManager::PlayMusic(const std::string& file) {
    if (!soundOn()) return;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic(file, true);
}

unsigned int SoundManager::PlayEffect(const std::string& file) {
    if (!soundOn()) return 0;
    return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::StopAllEffect() {
    AudioEngine::getInstance()->stopAllEffects();
}

void SoundManager::PauseMusic() {
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void SoundManager::PauseEffect() {
    AudioEngine::getInstance()->pauseAllEffects();
}

void SoundManager::LoadMusic(const std::string& file) {
    AudioEngine::getInstance()->preloadBackgroundMusic(file);
}

void SoundManager::LoadEffect(const std::string& file) {
    AudioEngine::getInstance()->preloadEffect(file);
}

void SoundManager::LoadAllSound() {
    for (const SoundFile& sound : kAllSounds) {
        if (sound.music) {
            LoadMusic(sound.path);
        } else {
            LoadEffect(sound.path);
        }
    }
}

void SoundManager::musicSendUp(float delta) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setEffectsVolume(audio->getEffectsVolume() + delta);
}

void SoundManager::musicSendDown(float delta) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setEffectsVolume(audio->getEffectsVolume() - delta);
}
