/*
 * Keeps all live pools on one process-wide stack: constructing a pool pushes it, destroying it
 * takes it off, and `autorelease` appends the object to whichever pool is on top. A pool takes no
 * reference of its own. Each entry stands for one pending `release`, so an object added twice is
 * released twice.
 */
#include "engine/base/ref.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AutoreleasePool*>& poolStack() {
    static std::vector<AutoreleasePool*> stack;
    return stack;
}
}  // namespace

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

AutoreleasePool::AutoreleasePool() {
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    clear();
    auto& stack = poolStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(Ref* object) {
    m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may run destructors that autorelease more objects; those wait for the next clear.
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

AutoreleasePool& AutoreleasePool::current() {
    auto& stack = poolStack();
    if (stack.empty()) {
        // The constructor pushes the new pool onto the stack, so `back()` below has an element.
        static AutoreleasePool* defaultPool = new AutoreleasePool();  // lives for the process
        (void)defaultPool;
    }
    return *stack.back();
}

}  // namespace engine
