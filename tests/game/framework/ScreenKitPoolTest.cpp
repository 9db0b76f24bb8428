/*
 * Checks a pool of game objects kept in lists by name. A request gives back the first member of
 * the named list that is not active in the scene, moved to the new place and switched on; if there
 * is none, the template is copied and the copy joins the list. Members stay listed while in use,
 * and pushing one back only deactivates it. Clearing a name destroys its members and forgets the
 * list.
 */
#include "game/framework/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace {

using engine::Object;
using engine::Vec3;

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override { pools = Object::Create("Pools")->AddComponent<ObjectPoolManager>(); }

    // Members are built before SetUp runs, so the engine already exists when the first object is
    // created.
    engine::Engine engine;
    ObjectPoolManager* pools = nullptr;
    engine::Template monster{"Monster", nlohmann::json{{"name", "Monster"}}};
    engine::Quat q{};
};

TEST_F(ObjectPoolTest, TheManagerIsTheInstance) { EXPECT_EQ(ObjectPoolManager::instance.get(), pools); }

TEST_F(ObjectPoolTest, APushedBackMemberIsHandedOutAgainAtTheNewPlace) {
    Object* field = Object::Create("Field");
    Object* first = pools->GetObjectFormPool("monster", monster, Vec3{1, 2, 0}, q, field);
    Object* second = pools->GetObjectFormPool("monster", monster, Vec3{3, 4, 0}, q, field);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), field);
    EXPECT_EQ(first->name(), "Monster(Clone)");
    EXPECT_EQ(first->position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(pools->pool.at("monster").size(), 2u);

    pools->PushObjectToPool("monster", first);
    EXPECT_FALSE(first->activeSelf());
    Object* again = pools->GetObjectFormPool("monster", monster, Vec3{7, 8, 0}, q, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->position(), (Vec3{7, 8, 0}));
    EXPECT_EQ(again->parent(), field);  // the parent stays as it was
    // Reuse adds nothing: the list still holds first and second.
    EXPECT_EQ(pools->pool.at("monster").size(), 2u);
}

TEST_F(ObjectPoolTest, TheFirstInactiveMemberWinsAndAHiddenParentCountsAsInactive) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    Object* inA = pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, a);
    Object* inB = pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, b);
    Object* third = pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, b);
    pools->PushObjectToPool("", third);
    b->SetActive(false);  // inB was never pushed back, but is no longer active in the scene
    // inA is active, while inB and third are not; inB was made earlier, so it wins.
    EXPECT_EQ(pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, nullptr), inB);
    EXPECT_TRUE(inB->activeSelf());
    b->SetActive(true);
    // With b shown again inB counts as active, which leaves third as the first free member.
    EXPECT_EQ(pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, nullptr), third);
    // All three are active now, so a fourth is made.
    EXPECT_NE(pools->GetObjectFormPool("Hurt", monster, Vec3{}, q, nullptr), inA);
    EXPECT_EQ(pools->pool.at("Hurt").size(), 4u);
}

TEST_F(ObjectPoolTest, PoolsOfDifferentNamesAreSeparate) {
    Object* m = pools->GetObjectFormPool("monster", monster, Vec3{}, q, nullptr);
    pools->PushObjectToPool("monster", m);
    // The idle monster is not lent to another name, although both use the same template.
    Object* p = pools->GetObjectFormPool("pet", monster, Vec3{}, q, nullptr);
    EXPECT_NE(p, m);
}

TEST_F(ObjectPoolTest, AMemberTemplateMayBeALiveObject) {
    Object* prefab = Object::Create("Bullet");
    prefab->SetActive(false);
    Object* made = pools->GetObjectFormPool("bullet", *prefab, Vec3{5, 0, 0}, q, nullptr);
    EXPECT_EQ(made->name(), "Bullet(Clone)");
    EXPECT_FALSE(made->activeSelf());  // the copy keeps the original's own flag
    // The copy came out inactive and so counts as free: the next request returns it and, unlike
    // the first, switches it on.
    EXPECT_EQ(pools->GetObjectFormPool("bullet", *prefab, Vec3{}, q, nullptr), made);
    EXPECT_TRUE(made->activeSelf());
}

TEST_F(ObjectPoolTest, ClearDestroysThePoolAndAnUnknownNameIsAnError) {
    Object* x = pools->GetObjectFormPool("player", monster, Vec3{}, q, nullptr);
    Object* y = pools->GetObjectFormPool("player", monster, Vec3{}, q, nullptr);
    pools->GetObjectFormPool("monster", monster, Vec3{}, q, nullptr);
    pools->Clear("player");
    // Members are marked destroyed at once, and the flag is read before FlushDestroyed runs.
    EXPECT_TRUE(x->destroyed());
    EXPECT_TRUE(y->destroyed());
    EXPECT_FALSE(pools->pool.contains("player"));
    EXPECT_THROW(pools->Clear("player"), std::out_of_range);
    pools->ClearAll();
    EXPECT_TRUE(pools->pool.empty());
    engine.FlushDestroyed();
    // A cleared name starts a fresh pool.
    EXPECT_NE(pools->GetObjectFormPool("player", monster, Vec3{}, q, nullptr), nullptr);
}

}  // namespace
