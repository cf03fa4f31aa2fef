/*
 * Checks the order in which a pool returns released objects and that a throwing release hook
 * neither loses the object nor stops the caller.
 */
#include "shared/objects/ObjectPool.h"

#include <gtest/gtest.h>

#include "shared/core/Guard.h"

namespace velmor {
namespace {

using Gem = std::shared_ptr<int>;

TEST(ObjectPool, HandsOutOldestFirstWhateverItsHooksDo) {
    ObjectPool pool;
    std::string calls;
    // The release hook notes its key's first letter and then throws. The release under an empty
    // key adds no letter, so three releases give "dd" and two faults.
    pool.SetCallback([&](const std::string&, const Any& gem) { calls += gem.HasValue() ? 'g' : '-'; },
                     [&](const std::string& key, const Any&) { throw std::runtime_error(calls += key[0]); });
    const Gem a = std::make_shared<int>(), b = std::make_shared<int>();
    pool.Release(a);
    pool.Release("", a);
    pool.Release(b);
    EXPECT_EQ(pool.Get<Gem>("other"), nullptr);
    EXPECT_EQ(pool.Get<Gem>(), a);
    EXPECT_EQ(pool.Get<Gem>([&] { return a; }), b);
    EXPECT_EQ(pool.Get<Gem>([&] { return a; }), a);
    EXPECT_EQ(calls, "dd-ggg");
    EXPECT_EQ(Faults::Take().size(), 2u);
}

}  // namespace
}  // namespace velmor
