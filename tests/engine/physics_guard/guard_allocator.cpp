/*
 * Replaces the program's global new and delete. While armed, and while the table has a free slot,
 * a block gets its own mapping that ends in a page nobody may touch; otherwise it comes from
 * malloc. Delete searches the table first and hands unknown pointers to free, so a block may be
 * deleted whether or not the guard is still armed.
 */
#include "tests/engine/physics_guard/guard_allocator.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// A null user pointer marks a free slot.
struct Block {
    void* user = nullptr;
    void* base = nullptr;
    size_t length = 0;
};

// Fixed storage: the allocator cannot allocate for its own books.
std::array<Block, 1024> g_blocks;
bool g_armed = false;

void* guardedAlloc(size_t size) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounding to 16 keeps the returned address aligned, since the block is laid back from a page
    // boundary. With pages of 4096 bytes, a request for 24 becomes 32, takes two pages and starts
    // at base + 4064; a request for zero still gets 16.
    const size_t rounded = ((size ? size : 1) + 15) & ~size_t(15);
    const size_t dataPages = (rounded + page - 1) / page;
    const size_t length = (dataPages + 1) * page;
    for (Block& block : g_blocks) {
        if (block.user) continue;
        void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return nullptr;
        auto* guard = static_cast<char*>(base) + dataPages * page;
        if (mprotect(guard, page, PROT_NONE) != 0) {
            munmap(base, length);
            return nullptr;
        }
        block = Block{guard - rounded, base, length};
        return block.user;
    }
    return std::malloc(size ? size : 1);  // books full: an ordinary block
}

void* allocate(size_t size) {
    return g_armed ? guardedAlloc(size) : std::malloc(size ? size : 1);
}

void release(void* p) {
    if (!p) return;
    for (Block& block : g_blocks) {
        if (block.user == p) {
            // The whole mapping goes, guard page included, and the cleared slot can be used again.
            munmap(block.base, block.length);
            block = Block{};
            return;
        }
    }
    std::free(p);
}

}  // namespace

namespace testing_support {

GuardedAllocations::GuardedAllocations() {
    g_armed = true;
}
GuardedAllocations::~GuardedAllocations() {
    g_armed = false;
}

}  // namespace testing_support

void* operator new(size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
// The size is not needed: the table keeps the mapping's length.
void operator delete(void* p, size_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete[](void* p, size_t) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
