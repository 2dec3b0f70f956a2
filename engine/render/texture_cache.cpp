#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
TextureCache* s_instance = nullptr;
}

// The decoding thread and its queue. Requests carry the scheduler to post their completion to; the
// main thread holds a reference to that scheduler until the completion has run (or the cache goes),
// so the worker never posts to a scheduler that is gone. Each decode has a number: a key removed
// from the cache while its file was being decoded is decoded again under a new number, and the
// earlier decode, which may have read the file as it was, is dropped when it completes.
struct TextureCache::AsyncLoader {
    struct Request {
        std::string key;
        Scheduler* scheduler;
        unsigned long decode;
    };
    // Main thread only: the call-backs of one key in flight, and the number of the decode they wait for.
    struct Waiting {
        std::vector<AsyncCallback> callbacks;
        RefPtr<Scheduler> scheduler;
        unsigned long decode;
    };

    explicit AsyncLoader(TextureCache* owner) : cache(owner), worker([this] { run(); }) {}
    ~AsyncLoader() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        worker.join();
    }

    void enqueue(Request request) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(request));
        }
        wake.notify_one();
    }

    void waitIdle() {
        std::unique_lock<std::mutex> lock(mutex);
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

    void run() {
        for (;;) {
            Request request;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return quit || !queue.empty(); });
                if (quit) return;
                request = std::move(queue.front());
                queue.pop_front();
                busy = true;
            }
            auto image = std::make_shared<Image>();
            if (!image->initWithImageFile(request.key)) image.reset();
            std::weak_ptr<int> token = alive;
            TextureCache* owner = cache;
            request.scheduler->performInMainThread(
                [token, owner, key = request.key, decode = request.decode, image] {
                    if (token.lock()) owner->onDecoded(key, decode, image);
                });
            {
                std::lock_guard<std::mutex> lock(mutex);
                busy = false;
            }
            idle.notify_all();
        }
    }

    TextureCache* cache;
    // Expires with the loader, turning completions still queued on a scheduler into no-ops.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::map<std::string, Waiting> waiting;
    unsigned long lastDecode = 0;  // main thread only

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Request> queue;
    bool busy = false;
    bool quit = false;
    std::thread worker;  // last: starts once everything above exists
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TextureCache* TextureCache::getInstance() {
    if (!s_instance) s_instance = new TextureCache();
    return s_instance;
}

void TextureCache::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string TextureCache::keyFor(const std::string& name) const {
    if (name.empty()) return "";
    FileUtils* files = FileUtils::getInstance();
    const unsigned long version = files->getSearchPathsVersion();
    if (version != m_namesVersion) {
        m_keyOfName.clear();
        m_namesVersion = version;
    }
    // Sprites are made by name again and again; asking the file system each time costs more than
    // making the sprite.
    const auto known = m_keyOfName.find(name);
    if (known != m_keyOfName.end() && m_textures.at(known->second)) return known->second;
    std::string key = files->fullPathForFilename(name);
    if (!key.empty() && m_textures.at(key)) m_keyOfName[name] = key;
    return key;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) return cached;
    const std::string key = keyFor(name);
    if (key.empty()) {
        log("TextureCache: image '%s' not found", name.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithImageFile(key)) return nullptr;
    Texture2D* texture = addImage(&image, key);
    if (texture) m_keyOfName[name] = key;
    return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();  // the RefPtr holds the only reference
    if (!texture->initWithImage(image)) return nullptr;
    texture->setPath(key);
    m_textures.insert(key, texture.get());
    return texture.get();
}

void TextureCache::addImageAsync(const std::string& name, AsyncCallback callback) {
    if (Texture2D* cached = getTextureForKey(name)) {
        if (callback) callback(cached);
        return;
    }
    const std::string key = keyFor(name);
    if (key.empty()) {
        log("TextureCache: image '%s' not found", name.c_str());
        // Delivered like any completion, in a later frame, so callers see one order of events.
        Director::getInstance()->getScheduler()->performInMainThread([callback] {
            if (callback) callback(nullptr);
        });
        return;
    }
    if (!m_loader) m_loader = std::make_unique<AsyncLoader>(this);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    auto found = m_loader->waiting.find(key);
    // A request of an earlier Director's scheduler never completes; start over with this one.
    if (found != m_loader->waiting.end() && found->second.scheduler.get() != scheduler) {
        m_loader->waiting.erase(found);
        found = m_loader->waiting.end();
    }
    if (found == m_loader->waiting.end()) {
        const unsigned long decode = ++m_loader->lastDecode;
        found = m_loader->waiting.emplace(key, AsyncLoader::Waiting{{}, RefPtr<Scheduler>(scheduler), decode})
                    .first;
        m_loader->enqueue({key, scheduler, decode});
    }
    if (callback) found->second.callbacks.push_back(std::move(callback));
}

void TextureCache::onDecoded(const std::string& key, unsigned long decode, std::shared_ptr<Image> image) {
    auto found = m_loader->waiting.find(key);
    if (found == m_loader->waiting.end() || found->second.decode != decode) return;  // overtaken
    Texture2D* texture = getTextureForKey(key);
    if (!texture && image) texture = addImage(image.get(), key);
    std::vector<AsyncCallback> callbacks;
    callbacks.swap(found->second.callbacks);
    m_loader->waiting.erase(found);
    // A call-back may drop the texture from the cache; it lives until the last call-back returns.
    RefPtr<Texture2D> keep(texture);
    for (auto& callback : callbacks) callback(texture);
}

void TextureCache::unbindImageAsync(const std::string& name) {
    if (!m_loader) return;
    auto found = m_loader->waiting.find(keyFor(name));
    if (found == m_loader->waiting.end()) found = m_loader->waiting.find(name);
    if (found != m_loader->waiting.end()) found->second.callbacks.clear();
}

void TextureCache::unbindAllImageAsync() {
    if (!m_loader) return;
    for (auto& entry : m_loader->waiting) entry.second.callbacks.clear();
}

void TextureCache::waitForQueuedLoads() {
    if (m_loader) m_loader->waitIdle();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (Texture2D* texture = m_textures.at(key)) return texture;
    const std::string full = keyFor(key);
    return full.empty() ? nullptr : m_textures.at(full);
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const {
    for (const auto& entry : m_textures)
        if (entry.second == texture) return entry.first;
    return "";
}

void TextureCache::removeTexture(Texture2D* texture) {
    const std::string key = getTextureFilePath(texture);
    if (!key.empty()) m_textures.erase(key);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    std::string full = key;
    if (!m_textures.erase(key)) {
        full = keyFor(key);
        if (!full.empty()) m_textures.erase(full);
    }
    // A key is removed when its file changed (a picture downloaded again): a decode under way may
    // have read the old file, so the ones waiting for it get a decode of the file as it is now.
    if (!m_loader) return;
    const auto waiting = m_loader->waiting.find(full);
    if (waiting == m_loader->waiting.end()) return;
    waiting->second.decode = ++m_loader->lastDecode;
    m_loader->enqueue({full, waiting->second.scheduler.get(), waiting->second.decode});
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    for (const auto& entry : m_textures)
        if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
    for (const auto& key : unused) m_textures.erase(key);
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace engine
