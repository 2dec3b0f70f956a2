/*
 * Checks reference counting by predicting the count at each step and noting when the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/base/map.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"

namespace {

// Counts its own destruction in an outside integer, which stays readable afterwards.
struct Probe : engine::Ref {
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    int* m_deaths;
};

TEST(Ref, AutoreleasedObjectDiesWhenThePoolClears) {
    int deaths = 0;
    engine::AutoreleasePool pool;
    auto* p = new Probe(&deaths);
    p->autorelease();
    // The count is now 2, and clearing the pool takes one away.
    p->retain();
    pool.clear();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ContainersHoldOneReferencePerEntry) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    {
        engine::Vector<Probe*> v;
        v.pushBack(p);
        engine::Vector<Probe*> copy = v;
        engine::Map<int, Probe*> m;
        m.insert(1, p);
        // The creator, the vector, its copy and the map hold one each.
        EXPECT_EQ(p->getReferenceCount(), 4u);
        EXPECT_TRUE(v.eraseObject(p));
        EXPECT_FALSE(v.eraseObject(p));
        EXPECT_EQ(p->getReferenceCount(), 3u);
    }
    EXPECT_EQ(p->getReferenceCount(), 1u);
    // The pointer adds its own reference, so the creator's release leaves 1.
    engine::RefPtr<Probe> owner(p);
    p->release();
    EXPECT_EQ(deaths, 0);
    owner.reset();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
