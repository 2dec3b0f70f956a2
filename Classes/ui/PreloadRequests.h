#pragma once
// requestPreloads: how a preloading screen asks the engine's caches for its pictures and armature
// files. Every picture of `images` goes to the texture cache and every file of `armatures` to the
// armature store, both asynchronously and in list order; each completion calls the screen's
// OnLoadedTextureCallBack(texture) or OnLoadedCallBack(progress) while `self` still points at it.
// The screen sets `*self` to null when it goes, so a completion that comes later reaches nothing.
// Every request completes exactly once, loaded, cached or missing; a cached picture completes inside
// its request, so the screen fixes its total before it calls this. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/armature_data_manager.h"
#include "engine/render/texture.h"

template <typename Screen>
void requestPreloads(const std::shared_ptr<Screen*>& self, const std::vector<std::string>& images,
                     const std::vector<std::string>& armatures) {
    for (const std::string& file : images) {
        engine::TextureCache::getInstance()->addImageAsync(file, [self](engine::Texture2D* texture) {
            if (*self) (*self)->OnLoadedTextureCallBack(texture);
        });
    }
    for (const std::string& file : armatures) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(file, [self](float progress) {
            if (*self) (*self)->OnLoadedCallBack(progress);
        });
    }
}
