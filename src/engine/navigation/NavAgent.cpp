#include "engine/navigation/NavAgent.h"

#include "engine/flow/Time.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RunList.h"

namespace tuskwatch {

/// Moves all running agents, each by where the others stood when the frame began.
class Crowd {
public:
    Crowd() {
        Runtime::Current().On(Phase::Agents, [this] { Update(); });
    }

    RunList<NavAgent> agents;

private:
    /// Below 1, so that however hard a walker is pushed it still gains ground.
    static constexpr float kStrongestSwerve = 0.85f;
    /// Of its top speed, for an agent that stands.
    static constexpr float kShuffleSpeed = 0.6f;
    /// In a crush, more neighbours than this tell an agent nothing new.
    static constexpr int kMostNeighbours = 8;
    static constexpr int kGridSide = 32;
    static constexpr float kQuarterTurn = 1.5707964f;
    /// Of a stride: a step aside that gains less is blocked.
    static constexpr float kLeastSideways = 0.25f;
    /// How near one that stands aside comes to the point it was heading for.
    static constexpr float kArmsLength = 1;

    struct Body {
        NavAgent* agent;
        Vec2 position;
        float room;
        int team;
        int nextInCell = -1;
    };

    void Update() {
        if (agents.Size() == 0) return;
        SortIntoCells();
        const NavMesh* mesh = NavGraph::Mesh();
        for (const Body& body : _bodies) {
            const NavAgent& agent = *body.agent;
            const float stride = agent.maxSpeed * Time::Delta();
            const Vec2 push = PushOn(body);
            const bool walks = agent._hasPath && agent.canMove;
            Vec2 next = walks ? Walk(body, push, stride, mesh) : Shuffle(body, push, stride);
            if (!walks && agent.standsAside) next = StepAside(body, next, stride, mesh);
            if (next != body.position) agent.GetTransform().SetPosition(mesh ? mesh->Constrain(next) : next);
        }
    }

    static Vec2 Walk(const Body& body, Vec2 push, float stride, const NavMesh* mesh) {
        const Vec2 goal = mesh ? mesh->Constrain(body.agent->_destination) : body.agent->_destination;
        const Vec2 corner = mesh ? mesh->NextCorner(body.position, goal) : goal;
        if (SqrDistance(body.position, corner) <= stride * stride) return corner + push * (stride * kShuffleSpeed);

        // Someone straight ahead is passed on the side that the push already leans to.
        const Vec2 ahead = Normalized(corner - body.position);
        const Vec2 left{-ahead.y, ahead.x};
        const float resistance = std::max(0.0f, -glm::dot(push, ahead));
        const Vec2 swerve = Limited(push + left * std::copysign(resistance, glm::dot(push, left)));
        return body.position + Normalized(ahead + swerve * kStrongestSwerve) * stride;
    }

    static Vec2 Shuffle(const Body& body, Vec2 push, float stride) {
        if (push == Vec2{0}) return body.position;
        const Vec2 pivot = body.agent->_destination;
        const Vec2 pushed = body.position + push * (stride * kShuffleSpeed);
        return pivot + Normalized(pushed - pivot) * glm::distance(body.position, pivot);
    }

    /// Takes one that stands, from where the others have pushed it, out of the first kept-clear box that holds it: by
    /// up to a stride along the circle round the point it was heading for, towards that point's side when it lies
    /// beyond the box, else towards its own nearer side. Where a wall is in the way, as in a gate, it goes on towards
    /// that point instead, which cannot take it out of reach either.
    static Vec2 StepAside(const Body& body, Vec2 next, float stride, const NavMesh* mesh) {
        const Vec2 pivot = body.agent->_destination;
        const Vec2 position = mesh ? mesh->Constrain(next) : next;
        const auto way =
            std::ranges::find_if(NavGraph::KeepClear(), [&](const Rect& box) { return box.Contains(position); });
        if (way == NavGraph::KeepClear().end()) return next;
        const float middle = way->Center().x;
        const float beyond = pivot.x - middle;
        const float side = (std::abs(beyond) > way->Size().x / 2 ? beyond : position.x - middle) < 0 ? -1.0f : 1.0f;
        const Vec2 aside = AlongCircle(position, pivot, side, stride);
        const Vec2 reached = mesh ? mesh->Constrain(aside) : aside;
        // Gained from where it stood, since the others may push it back as far each frame, and not by a wall's leave.
        const float least = stride * kLeastSideways;
        if ((reached.x - body.position.x) * side >= least && SqrDistance(reached, aside) < least * least)
            return reached;
        if (glm::distance(position, pivot) <= kArmsLength) return position;
        const Vec2 corner = mesh ? mesh->NextCorner(position, pivot) : pivot;
        return SqrDistance(position, corner) <= stride * stride ? corner
                                                                : position + Normalized(corner - position) * stride;
    }

    /// Goes `stride` round the pivot in the direction that moves it along x as `side` says, but not past the circle's
    /// point on that side.
    static Vec2 AlongCircle(Vec2 position, Vec2 pivot, float side, float stride) {
        const Vec2 offset = position - pivot;
        const float reach = glm::length(offset);
        if (reach < 1e-4f) return position + Vec2{side * stride, 0};
        // Turning by +a moves x at -offset.y per radian.
        if (offset.y == 0) return position;
        const float angle = std::min(stride / reach, kQuarterTurn) * (offset.y < 0 ? side : -side);
        const Vec2 turned{offset.x * std::cos(angle) - offset.y * std::sin(angle),
                          offset.x * std::sin(angle) + offset.y * std::cos(angle)};
        // Past the side point the turn would bring it back.
        if ((turned.y < 0) != (offset.y < 0)) return pivot + Vec2{side * reach, 0};
        return pivot + turned;
    }

    static Vec2 Limited(Vec2 v) { return SqrLength(v) > 1 ? glm::normalize(v) : v; }

    /// Away from the team-mates that stand too close; at most 1 long.
    Vec2 PushOn(const Body& body) const {
        // Its own cell first, since the search may end early.
        static constexpr int kSteps[] = {0, -1, 1};
        const Vec2Int home = CellOf(body.position);
        Vec2 push{0};
        int neighbours = 0;
        for (const int dy : kSteps) {
            for (const int dx : kSteps) {
                for (int i = _cells[SlotOf(home + Vec2Int{dx, dy}, body.team)]; i >= 0; i = _bodies[i].nextInCell) {
                    const Body& other = _bodies[i];
                    const float room = body.room + other.room;
                    const float sqrGap = SqrDistance(body.position, other.position);
                    if (sqrGap >= room * room || &other == &body || other.team != body.team) continue;
                    const float gap = std::sqrt(sqrGap);
                    const Vec2 away =
                        gap > 1e-4f ? (body.position - other.position) / gap : Vec2{&body < &other ? -1 : 1, 0};
                    push += away * (2 * (1 - gap / room));
                    if (++neighbours == kMostNeighbours) return Limited(push);
                }
            }
        }
        return Limited(push);
    }

    void SortIntoCells() {
        _bodies.clear();
        _cellSize = 0.1f;
        agents.ForEach([this](NavAgent& agent) {
            _bodies.push_back({&agent, agent.GetTransform().Position(), agent.radius * agent.spacing, agent.team});
            _cellSize = std::max(_cellSize, 2 * _bodies.back().room);
        });
        _cells.fill(-1);
        for (int i = 0; i < std::ssize(_bodies); ++i) {
            Body& body = _bodies[i];
            body.nextInCell = std::exchange(_cells[SlotOf(CellOf(body.position), body.team)], i);
        }
    }

    Vec2Int CellOf(Vec2 position) const { return glm::floor(position / _cellSize); }

    /// The grid wraps, so it covers any field; teams are shifted apart in it.
    static int SlotOf(Vec2Int cell, int team) {
        return ((cell.x + team * kGridSide / 2) & (kGridSide - 1)) + (cell.y & (kGridSide - 1)) * kGridSide;
    }

    std::vector<Body> _bodies;
    std::array<int, kGridSide * kGridSide> _cells{};  ///< the first body in each
    float _cellSize = 1;
};

void NavAgent::SetDestination(Vec2 destination) {
    _destination = destination;
    _hasPath = true;
}

void NavAgent::Describe(Fields& fields) {
    fields("team", team);
    fields("maxSpeed", maxSpeed);
    fields("radius", radius);
    fields("spacing", spacing);
    fields("standsAside", standsAside);
}

void NavAgent::OnEnable() {
    if (!_hasPath) _destination = GetTransform().Position();
    Runtime::Local<Crowd>().agents.Add(*this);
}

void NavAgent::OnDisable() {
    ClearPath();
    Runtime::Local<Crowd>().agents.Remove(*this);
}

}  // namespace tuskwatch
