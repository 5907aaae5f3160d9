#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavGraph.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

class NavAgentTest : public RuntimeTest {
protected:
    static NavAgent& NewAgent(Vec2 position, int team = 0) {
        Object& object = Object::Create("agent");
        object.GetTransform().SetPosition(position);
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.team = team;
        agent.radius = 1;
        agent.maxSpeed = 2;
        return agent;
    }
    static Vec2 At(const NavAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavAgentTest, ACrowdGetsThroughAGateWithoutEnteringTheWallAtAnyFrameRate) {
    for (const int fps : {10, 30, 144}) {
        Restart();
        frameSeconds = 1.0 / fps;
        Spawn(R"({"components": {"NavGraph": {"size": [12, 20]}}, "children": {
            "left": {"position": [-4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}},
            "right": {"position": [4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}}}})");
        NavGraph::Scan();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(i % 5 * 2 - 4);
            agents.push_back(&NewAgent({x, -3}));
            agents.back()->SetDestination({x, 8});
        }
        const auto allThrough = [&] {
            for (const NavAgent* agent : agents) {
                if (std::abs(At(*agent).y) < 0.3f && std::abs(At(*agent).x) > 0.8f) ADD_FAILURE() << "in the wall";
            }
            return std::ranges::all_of(agents, [](const NavAgent* agent) { return At(*agent).y > 4; });
        };
        EXPECT_TRUE(WaitUntil(allThrough, 12)) << fps;
    }
}

TEST_F(NavAgentTest, WalksAtItsSpeedThroughTheOtherTeamAndStopsOnThePoint) {
    NavAgent& walker = NewAgent({0, 0});
    NewAgent({0, 1}, 1);
    walker.SetDestination({0, 3});
    Wait(1);
    EXPECT_LT(glm::distance(At(walker), Vec2(0, 2)), 1e-3f);
    Wait(1);
    EXPECT_EQ(At(walker), Vec2(0, 3));
}

TEST_F(NavAgentTest, StandingTeamMatesSpreadRoundTheirGoalWithoutLosingReach) {
    NavAgent* pair[] = {&NewAgent({0, -1}), &NewAgent({0, -1})};
    for (NavAgent* agent : pair) {
        agent->SetDestination({0, 0});
        agent->canMove = false;
    }
    Wait(2);
    EXPECT_GT(glm::distance(At(*pair[0]), At(*pair[1])), 0.6f);
    EXPECT_NEAR(glm::length(At(*pair[0])), 1, 1e-3f);
}

}  // namespace
}  // namespace tuskwatch
