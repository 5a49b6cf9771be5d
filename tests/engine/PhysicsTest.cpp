#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/time/Random.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class Hole : public Component, public TriggerHandler {
public:
    static void Describe(Class<Hole, Component>& c) {}
    void OnTriggerEnter(Collider& other) override {
        ++entries;
        if (swallows) other.GetObject().SetActive(false);
    }

    int entries = 0;
    bool swallows = false;
};

class PhysicsTest : public WorldTest {
protected:
    template <class T>
    static T& Place(std::string name, Vec2 at, Vec2 size, Object* parent = nullptr) {
        Object& object = Object::Create(std::move(name), parent);
        object.SetLocalPosition(at);
        object.SetSize(size);
        return object.Add<T>();
    }
    static Object& MakeBall(Object& parent, Vec2 at) {
        Object& ball = Place<CircleCollider>("Ball", at, Vec2(30), &parent).GetObject();
        ball.Add<RigidBody>();
        return ball;
    }
    static Object& MakeFrame(Object& parent) {
        auto& walls = Place<ChainCollider>("Frame", {20, 50}, Vec2(400), &parent);
        walls.SetPoints({{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, true);
        return walls.GetObject();
    }

    Object& m_Root = Object::Create("Root");
};

TEST_F(PhysicsTest, ARayMeetsEverythingInOrderAsItStandsNow) {
    auto& mirror = Place<BoxCollider>("Mirror", {200, 10}, {100, 100});
    mirror.GetObject().SetAngle(45);
    auto& lamp = Place<CircleCollider>("Lamp", {50, 0}, {20, 20});
    lamp.SetTrigger(true);
    auto& notch = Place<PolygonCollider>("Notch", {400, 0}, {});
    notch.SetPoints({{-50, 50}, {0, 0}, {-50, -50}, {50, -50}, {50, 50}});
    Place<BoxCollider>("Emitter", {0, 0}, {10, 10});

    const auto hits = Physics::RaycastAll({0, 0}, {7, 0});
    ASSERT_EQ(hits.Count(), 3);
    EXPECT_TRUE(hits[0].collider == &lamp);
    EXPECT_NEAR(hits[0].distance, 40, 0.01f);
    EXPECT_NEAR(hits[1].point.x, 210 - 50 * std::sqrt(2.f), 0.01f);
    EXPECT_NEAR(AngleOf(hits[1].normal), -135, 0.01f);
    EXPECT_NEAR(hits[2].distance, 400, 0.01f);

    lamp.SetEnabled(false);
    mirror.GetObject().SetPosition({200, 300});
    EXPECT_EQ(Physics::RaycastAll({0, 0}, {1, 0}).Count(), 1);
    EXPECT_TRUE(Physics::RaycastAll({0, 0}, {0, 0}).empty());
}

TEST_F(PhysicsTest, NoTurnOfAFramePutsABallOutsideAndTheyComeToRestAtTheBottom) {
    Object& frame = MakeFrame(m_Root);
    const List<Ref<Object>> balls{MakeBall(frame, {0, 0}), MakeBall(frame, {50, 90}), MakeBall(m_Root, {-80, 0})};
    m_Root.SetScale(0);
    Step(5);
    m_Root.SetScale(1);
    for (int i = 0; i < 1500; ++i) {
        frame.Rotate(i % 300 < 150 ? Random::Range(-180.f, 180.f) : 5);
        Step(2);
        for (const Ref<Object>& ball : balls) {
            const Vec2 inFrame = glm::abs(frame.LocalToWorld().Inverse().Point(ball->Position()));
            // A ball beside the frame shows the turn only with the next fixed step, which two frames always hold.
            ASSERT_LT(std::max(inFrame.x, inFrame.y), 200) << i;
        }
    }
    frame.SetAngle(90);
    Wait(10);
    for (const Ref<Object>& ball : balls) EXPECT_NEAR(ball->Position().y, 50 - 200 + 15, 2);
}

// The walls stand still in their frame, so a turn of it changes only where gravity pulls: a ball falling down the
// frame when it is turned a quarter turn goes on falling the same way among its walls, which is now across the screen.
TEST_F(PhysicsTest, ATurnOfTheFrameKeepsEachBallMovingAsItWasAmongTheWalls) {
    Object& frame = MakeFrame(m_Root);
    Object& ball = MakeBall(frame, {0, 100});
    const RigidBody& body = *ball.Get<RigidBody>();
    Wait(0.2f);
    const Vec2 falling = body.Velocity();
    ASSERT_LT(falling.y, -150);
    frame.SetAngle(90);
    Step(2);
    // Along the frame's axes: its y is the screen's -x now.
    const Vec2 inFrame = frame.LocalToWorld().Inverse().Direction(body.Velocity());
    EXPECT_NEAR(inFrame.y, falling.y, 25) << "still falling along the frame";
    EXPECT_NEAR(inFrame.x, 0, 25) << "and not flung sideways by the turn";
}

TEST_F(PhysicsTest, ATriggerTellsOfEachEntryOnceAndItsHandlerMayTakeTheBallAway) {
    Object& frame = MakeFrame(m_Root);
    auto& area = Place<BoxCollider>("Hole", {0, -180}, {60, 40}, &frame);
    area.SetTrigger(true);
    auto& hole = area.GetObject().Add<Hole>();
    Object& ball = MakeBall(frame, {0, 100});
    Wait(3);
    EXPECT_EQ(hole.entries, 1);

    hole.swallows = true;
    for (const int entries : {2, 3}) {
        ball.SetLocalPosition({0, 100});
        ball.SetActive(true);
        Wait(2);
        EXPECT_EQ(hole.entries, entries);
        EXPECT_FALSE(ball.ActiveSelf());
    }
}

}  // namespace
}  // namespace Quenby
