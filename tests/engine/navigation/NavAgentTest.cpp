/*
 * Simulates agents of radius 1 and speed 2 and checks where they end up. NewAgent sets up an
 * agent, SetDestination gives it a goal, and frames do the rest. Tests with a wall first restart,
 * spawn the graph with its obstacles and then call Scan, in that order, so that the scan finds the
 * obstacles. The others have no graph and cover walking, other teams and agents pushed apart.
 */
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
        // The two halves of the wall cover y from -0.3 to 0.3 outside x of -0.8 to 0.8. They reach
        // past the sides of the graph, which is 12 wide, so the gate is the only way up.
        Spawn(R"({"components": {"NavGraph": {"size": [12, 20]}}, "children": {
            "left": {"position": [-4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}},
            "right": {"position": [4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}}}})");
        NavGraph::Scan();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 40; ++i) {
            // Five columns from -4 to 4, with eight agents starting on the same point in each.
            const float x = static_cast<float>(i % 5 * 2 - 4);
            agents.push_back(&NewAgent({x, -3}));
            agents.back()->SetDestination({x, 8});
        }
        const auto allThrough = [&] {
            for (const NavAgent* agent : agents) {
                // The check sits in the condition itself, so the wall is tested along the way and
                // not just at the end.
                if (std::abs(At(*agent).y) < 0.3f && std::abs(At(*agent).x) > 0.8f) ADD_FAILURE() << "in the wall";
            }
            return std::ranges::all_of(agents, [](const NavAgent* agent) { return At(*agent).y > 4; });
        };
        EXPECT_TRUE(WaitUntil(allThrough, 12)) << fps;
    }
}

TEST_F(NavAgentTest, WalksAtItsSpeedThroughTheOtherTeamAndStopsOnThePoint) {
    NavAgent& walker = NewAgent({0, 0});
    // An agent of another team right on the path neither blocks nor slows the walker, which still
    // covers 2 in one second.
    NewAgent({0, 1}, 1);
    walker.SetDestination({0, 3});
    Wait(1);
    EXPECT_LT(glm::distance(At(walker), Vec2(0, 2)), 1e-3f);
    Wait(1);
    // Another full second would carry it to 4, so it must stop exactly on its goal.
    EXPECT_EQ(At(walker), Vec2(0, 3));
}

TEST_F(NavAgentTest, StandingTeamMatesSpreadRoundTheirGoalWithoutLosingReach) {
    // Both start on one point, where their positions give no direction in which to part.
    NavAgent* pair[] = {&NewAgent({0, -1}), &NewAgent({0, -1})};
    for (NavAgent* agent : pair) {
        agent->SetDestination({0, 0});
        agent->canMove = false;
    }
    Wait(2);
    EXPECT_GT(glm::distance(At(*pair[0]), At(*pair[1])), 0.6f);
    // They slide along the circle round the goal: apart from each other, yet still 1 away from it.
    EXPECT_NEAR(glm::length(At(*pair[0])), 1, 1e-3f);
}

TEST_F(NavAgentTest, OneThatStandsAsideLeavesTheGatewayOpenWithoutLosingReach) {
    struct Case {
        const char* where;
        Vec2 at;
        Vec2 pivot;
        bool standsAside;
        bool toTheRight = false;  ///< the side of the way that it must end on
    };
    // The gap in the wall is 1.2 wide; the way kept clear runs 1.5 to each side of it and 2 up and down.
    const Case cases[] = {
        {"below the gate, heading straight up", {0.1f, -1.5f}, {0.1f, 2.5f}, true},
        {"beyond the gate, heading for the right", {-0.5f, 1.5f}, {3, 4}, true, true},
        {"in the gate itself", {0.3f, 0}, {0.3f, 3.5f}, true},
        {"in the gate, but it does not stand aside", {0.3f, 0}, {0.3f, 3.5f}, false},
    };
    const Rect way{{-1.5f, -2}, {1.5f, 2}};
    for (const Case& c : cases) {
        Restart();
        Spawn(R"({"components": {"NavGraph": {"size": [12, 20]}}, "children": {
            "left": {"position": [-4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}},
            "right": {"position": [4.3, 0], "components": {"NavObstacle": {"size": [7, 0.6]}}},
            "way": {"components": {"NavKeepClear": {"size": [3, 4]}}}}})");
        NavGraph::Scan();
        NavAgent& agent = NewAgent(c.at);
        agent.standsAside = c.standsAside;
        agent.SetDestination(c.pivot);
        // With its path cleared and movement off, any change of place comes from standing aside
        // and not from walking to the pivot.
        agent.ClearPath();
        agent.canMove = false;
        Wait(4);
        if (c.standsAside) {
            EXPECT_FALSE(way.Contains(At(agent))) << c.where << ": " << At(agent).x << ", " << At(agent).y;
            // The small allowance is for rounding; its distance to the pivot must otherwise not
            // grow.
            EXPECT_LE(glm::distance(At(agent), c.pivot), glm::distance(c.at, c.pivot) + 1e-3f) << c.where;
        } else {
            EXPECT_EQ(At(agent), c.at) << c.where;
        }
        if (c.toTheRight) {
            EXPECT_GT(At(agent).x, way.max.x) << c.where;
        }
    }
}

}  // namespace
}  // namespace tuskwatch
