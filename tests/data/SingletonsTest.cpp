/*
 * Checks the ownership rules of two shared-object helpers: a singleton keeps its first instance,
 * and a pool hands a copy out again only after it has come back.
 */
#include "data/ObjectPoolSimple.h"
#include "data/Singletons.h"
#include "support/EngineTest.h"

namespace lexmoor {
namespace {

struct Keeper : SingletonMono<Keeper> {
    // Records whether the instance is already registered while Init runs, so that code called from
    // Init may use Instance().
    void Init() override { reachedItself = Instance() == this; }
    bool reachedItself = false;
};

using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, ARejectedDuplicateLeavesTheFirstInPlace) {
    Keeper* first = Keeper::Instance();
    EXPECT_TRUE(first->reachedItself);
    EXPECT_EQ(first->node().Name(), "(singleton) Keeper");

    const Handle<Keeper> second = &scene().AddChild("second").Add<Keeper>();
    Step();
    // The handle empties itself once the rejected component is gone, which takes a step.
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);

    first->node().Destroy();
    Step();
    // Within the same run a destroyed singleton is not created anew; Instance() gives null until
    // the restart.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Restart();
    EXPECT_NE(Keeper::Instance(), nullptr);
}

TEST_F(SingletonsTest, APoolNeverHandsOneCopyOutTwice) {
    ObjectPoolSimple& pool = scene().AddChild("pool").Add<ObjectPoolSimple>([](Node&) {}, 3);
    const Handle<Node> copy = &pool.New();
    EXPECT_EQ(copy->Name(), "id2");

    pool.Return(copy);
    // Had this second return been stored too, the two calls of New below would both give id2. The
    // stranger must not turn up there either.
    pool.Return(copy);
    pool.Return(&scene().AddChild("stranger"));
    EXPECT_EQ(&pool.New(), copy);
    EXPECT_EQ(pool.New().Name(), "id1");

    pool.Clear();
    // This copy was handed out before Clear, so it no longer belongs to the pool and New must not
    // give it back.
    pool.Return(copy);
    EXPECT_EQ(pool.New().Name(), "id0");
    Step();
    EXPECT_FALSE(copy);
    // The handle is empty by now, so this returns null, which the pool has to tolerate.
    pool.Return(copy);
}

}  // namespace
}  // namespace lexmoor
