// The trail: slots placed along the recorded head path by their spacing, the walk's ends (an exhausted ring,
// an exact sample), the spacing from the dinosaurs' lengths, and the cut at the head's death, which steps
// back at most once round the ring.
#include <gtest/gtest.h>

#include "../RunQueueWorld.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "run/queue/CharacterStateCache.h"

namespace CustomGame {
namespace {

using Engine::Vector3;
using Testing::kFrame;

constexpr int kSlots = 4;
constexpr float kGap = 1;  // QueueElementOffset

/// A head mover's root: seven children, the three slot layers with a child per slot, at rest.
struct TrailBench : ::testing::Test {
    Testing::QueueClock clock;
    Engine::World world;
    Engine::GameObject& root = world.CreateObject("Head");

    TrailBench() {
        for (int i = 0; i < 7; ++i) {
            Engine::GameObject& child = world.CreateObject("Child" + std::to_string(i), &root);
            if (i == 2 || i == 3 || i == 5)
                for (int s = 0; s < kSlots; ++s) world.CreateObject("Slot" + std::to_string(s), &child);
        }
    }
    CharacterStateCache Make(int ring) { return CharacterStateCache(root.transform(), ring, kSlots, kGap, 1); }
    /// Distance along x between slots a and b on a straight path.
    static float Gap(const CharacterStateCache& c, int a, int b) {
        return c.GetGameCharacterPositionAt(a).x - c.GetGameCharacterPositionAt(b).x;
    }
};

TEST_F(TrailBench, WithNoFrameTimeEverySlotStandsOnTheHead) {
    clock.Tick(0);
    CharacterStateCache cache = Make(16);
    cache.UpdateCharacterOffset({});
    cache.UpdateCharacterTransformMessage();
    for (int i = 0; i < kSlots; ++i) EXPECT_EQ(cache.GetGameCharacterPositionAt(i), cache.GetHeadPosition());
}

TEST_F(TrailBench, EmptySlotsStandOneGapApartAndALongOffsetFallsBackToTheHead) {
    CharacterStateCache cache = Make(16);
    cache.UpdateCharacterOffset({});
    // The straight ring's samples are 58/32 apart; place the head further along and walk on.
    for (int i = 1; i <= 4; ++i) cache.AddNewCache({i * 0.5f, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    EXPECT_FLOAT_EQ(cache.GetHeadPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(Gap(cache, 0, 1), kGap);
    EXPECT_FLOAT_EQ(Gap(cache, 0, 2), 2 * kGap);
    EXPECT_FLOAT_EQ(Gap(cache, 0, 3), 3 * kGap);

    CharacterStateCache shortRing = Make(kSlots);  // 3 segments of 58/32: slot 3 needs 3 units, the ring holds 5.4
    shortRing.UpdateCharacterOffset({});
    for (int i = 1; i <= kSlots; ++i) shortRing.AddNewCache({i * 0.25f, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    EXPECT_EQ(shortRing.GetGameCharacterPositionAt(3), shortRing.GetHeadPosition()) << "past the oldest sample";
}

TEST_F(TrailBench, AnOffsetEndingOnASampleTakesThatSamplesPoseExactly) {
    CharacterStateCache cache = Make(8);
    cache.UpdateCharacterOffset({});
    const auto turned = Engine::QuaternionFromEuler({0, 30, 0});
    cache.AddNewCache({-1, 0, 0}, turned);  // 1 unit back from the newest would be (−1, 0, 0)
    cache.AddNewCache({0, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    EXPECT_EQ(cache.GetGameCharacterPositionAt(1), Vector3(-1, 0, 0));
    EXPECT_EQ(cache.GetGameCharacterRotationAt(1), turned);
}

TEST_F(TrailBench, TwoNeighboursStandHeadAndTailLengthsAndTheGapApart) {
    Testing::DataWorld data;
    data.Start();
    const CharacterData& roster = *DataManager::Instance().CharacterData();
    const int id = 350;
    const auto& type = roster.GetCharacterTypeElementData(id);
    CharacterStateCache cache = Make(64);
    cache.UpdateCharacterOffset({id, id});
    for (int i = 1; i <= 20; ++i) cache.AddNewCache({i * 1.0f, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    EXPECT_FLOAT_EQ(Gap(cache, 0, 1), type.HeadLength + type.TailLength + kGap);
    EXPECT_FLOAT_EQ(Gap(cache, 1, 2), kGap) << "the empty slot behind the last member";
}

TEST_F(TrailBench, TheCutAtTheHeadsDeathStepsBackAtMostOnceRoundTheRing) {
    CharacterStateCache cache = Make(8);
    cache.UpdateCharacterOffset({});
    for (int i = 1; i <= 8; ++i) cache.AddNewCache({i * 10.0f, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    const float slot1 = cache.GetGameCharacterPositionAt(1).x;
    cache.RemoveHeadCache();
    EXPECT_FLOAT_EQ(cache.GetHeadPosition().x, slot1) << "the newest sample is slot 1's old spot";

    // Slot 1 on the oldest sample: the cut walks the whole ring back to it, and no further.
    CharacterStateCache ring = Make(kSlots);
    ring.UpdateCharacterOffset({});
    for (float x : {0.0f, 0.5f, 0.75f, 1.0f}) ring.AddNewCache({x, 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    ASSERT_EQ(ring.GetGameCharacterPositionAt(1).x, 0.0f);
    const int oldest = ring.GetRealOrder(kSlots - 1);
    ring.RemoveHeadCache();
    EXPECT_EQ(ring.HeadCacheOrder(), oldest);
    EXPECT_EQ(ring.GetHeadPosition().x, 0.0f);
}

TEST_F(TrailBench, AHeadStandingExactlyOnSlotOnesSampleWritesNoSample) {
    CharacterStateCache cache = Make(8);
    cache.UpdateCharacterOffset({});
    for (int i = 1; i <= 8; ++i) cache.AddNewCache({float(i), 0, 0}, Engine::QuaternionFromEuler({0, 0, 0}));
    const int head = cache.HeadCacheOrder();
    cache.RemoveHeadCache();  // slot 1 stands exactly on the sample one gap back
    EXPECT_EQ(cache.HeadCacheOrder(), cache.GetRealOrder(0));
    EXPECT_EQ(cache.HeadCacheOrder(), head == 0 ? 7 : head - 1);
}

TEST_F(TrailBench, ARingSmallerThanTheSlotsOrLayersShortOfSlotsAreRefused) {
    EXPECT_THROW(CharacterStateCache(root.transform(), kSlots - 1, kSlots, kGap, 1), std::invalid_argument);
    EXPECT_THROW(CharacterStateCache(root.transform(), 32, kSlots + 1, kGap, 1), std::invalid_argument);
}

}  // namespace
}  // namespace CustomGame
