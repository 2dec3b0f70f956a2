#pragma once
// Intrusive reference counting for scene objects and the per-frame autorelease pool.
//
// A Ref starts with one reference owned by its creator. `autorelease` hands that reference to the
// current pool, which releases it when the frame ends (Director empties the pool after drawing).
// The count is not atomic: every Ref lives on the main thread.

#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference.
    void retain() {
        assert(m_referenceCount > 0);
        ++m_referenceCount;
    }
    // Drops one reference; the object is deleted when the last one goes.
    void release() {
        assert(m_referenceCount > 0);
        if (--m_referenceCount == 0) delete this;
    }
    // Queues one release for the end of the current frame; returns this for chaining.
    Ref* autorelease();
    // The current number of references.
    unsigned int getReferenceCount() const { return m_referenceCount; }

  protected:
    Ref() = default;

  private:
    unsigned int m_referenceCount = 1;
};

// A pool of pending releases. Pools nest; the innermost one takes new autoreleases.
class AutoreleasePool {
  public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object added so far, in the order they were added.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

    // The innermost pool; a default pool always exists.
    static AutoreleasePool& current();

  private:
    std::vector<Ref*> m_objects;
};

// Creates T with `init(args...)` and autoreleases it; a failed init deletes it and gives null.
template <typename T, typename... Args>
T* createWithInit(T* object, Args&&... args) {
    if (object && object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
