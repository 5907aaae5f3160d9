/*
 * Keeps track of the graph that was enabled last and rebuilds its walkable field on demand. Scan
 * gathers the running obstacles and keep-clear boxes from the scene roots into that graph, and
 * Mesh and KeepClear hand out what the last scan left there. Moving or resizing a box changes
 * nothing until Scan is called again.
 */
#include "engine/navigation/NavGraph.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {
namespace {

Ref<NavGraph>& LastEnabled() {
    return Runtime::Local<Ref<NavGraph>>();
}

// Null too when the graph enabled last no longer runs: an earlier one that still does is not taken
// in its place.
NavGraph* RunningGraph() {
    NavGraph* graph = LastEnabled();
    return graph && graph->IsRunning() ? graph : nullptr;
}

Rect BoxAbout(const Component& component, Vec2 size) {
    const Vec2 center = component.GetTransform().Position();
    return {center - size * 0.5f, center + size * 0.5f};
}

}  // namespace

void NavObstacle::Describe(Fields& fields) {
    fields("size", size);
}

void NavKeepClear::Describe(Fields& fields) {
    fields("size", size);
}

void NavGraph::Scan() {
    NavGraph* graph = RunningGraph();
    if (!graph) return;
    std::vector<Rect> obstacles;
    graph->_keepClear.clear();
    for (const Object* root : Scenes::Get().Roots()) {
        for (const NavObstacle* obstacle : root->GetComponentsInChildren<NavObstacle>()) {
            // The clearance goes on both sides, so a box 1 wide with a clearance of 0.2 becomes
            // 1.4 wide and agents can be treated as points.
            if (obstacle->IsRunning()) obstacles.push_back(BoxAbout(*obstacle, obstacle->size + 2 * graph->clearance));
        }
        for (const NavKeepClear* way : root->GetComponentsInChildren<NavKeepClear>()) {
            if (way->IsRunning()) graph->_keepClear.push_back(BoxAbout(*way, way->size));
        }
    }
    graph->_mesh = std::make_shared<NavMesh>(BoxAbout(*graph, graph->size), std::move(obstacles), graph->cellSize);
}

// The graph owns the mesh and the next scan replaces it, so fetch the pointer anew rather than
// keep it.
const NavMesh* NavGraph::Mesh() {
    return RunningGraph() ? RunningGraph()->_mesh.get() : nullptr;
}

std::span<const Rect> NavGraph::KeepClear() {
    const NavGraph* graph = RunningGraph();
    return graph ? std::span<const Rect>(graph->_keepClear) : std::span<const Rect>();
}

void NavGraph::Describe(Fields& fields) {
    fields("size", size);
    fields("cellSize", cellSize);
    fields("clearance", clearance);
}

void NavGraph::Check(Checker& checker) const {
    // NavMesh divides the field's size by it to count the cells.
    checker.Require(cellSize > 0, "cellSize", "must be above 0");
}

void NavGraph::OnEnable() {
    LastEnabled() = this;
}

}  // namespace tuskwatch
