/*
 * Turns a flat field with boxes on it into a Detour mesh and answers questions about ways across
 * it. The constructor has Recast rasterise the field, cut out the boxes and form polygons, then
 * packs these into a single tile that the query object searches. The plain boxes are kept as well:
 * Constrain works on them alone, and NextCorner tries them first, so that the mesh is searched
 * only when a box is in the way.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <stdexcept>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace tuskwatch {
namespace {

// The libraries walk on x and z with y upwards; our field is their ground.
using Point3 = std::array<float, 3>;
Point3 Lift(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

constexpr float kCellHeight = 0.1f;
constexpr int kHeadroom = 3;  // Cells; the least that Recast accepts.
constexpr int kCornersPerPolygon = 6;
constexpr int kMostPolygons = 64;

// Recast and Detour report failure by a false, a null or a status, and each is turned into this
// one exception.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the walkable graph could not be built");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* allocated, void (*release)(T*)) {
    Require(allocated);
    return {allocated, release};
}

// Runs the Recast stages in their fixed order, each reading what the one before it built. The
// intermediate results free themselves on return or when a stage fails.
auto BuildPolygons(const Rect& area, std::span<const Rect> obstacles, float cellSize) {
    rcContext context(false);
    const Point3 low = Lift(area.min, -1);
    const Point3 high = Lift(area.max, 1);
    // Rounded up, so that the cells cover the whole area: a width of 1 with cells of 0.3 gives 4.
    const Vec2Int cells(glm::ceil(area.Size() / cellSize));

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells.x, cells.y, low.data(), high.data(), cellSize, kCellHeight));
    // The field starts at height -1 and cells are 0.1 high, so a span of 10 cells puts the ground
    // at height 0, where Lift places points by default.
    const auto ground = static_cast<unsigned short>(1 / kCellHeight);
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) Require(rcAddSpan(&context, *field, x, y, 0, ground, RC_WALKABLE_AREA, 1));
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *field, *compact));
    // Marked a cell larger, so that the corners of a path always lie outside the obstacle itself.
    for (const Rect& box : obstacles) {
        rcMarkBoxArea(&context, Lift(box.min - cellSize, -1).data(), Lift(box.max + cellSize, 1).data(), RC_NULL_AREA,
                      *compact);
    }
    // The zeros ask for no border and no least region size, so that even a tiny walkable patch is
    // kept.
    Require(rcBuildRegionsMonotone(&context, *compact, 0, 0, 0));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *compact, 0.5f, 0, *contours));
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons));
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set; without this no search would find anything.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

/// Whether the segment passes through the box's inside.
bool Crosses(Vec2 from, Vec2 to, const Rect& box) {
    // Clips the segment against one axis at a time and keeps the share of it, from 0 to 1, that
    // lies between the box's sides. From (0, 0) to (4, 0) through a box from (1, -1) to (3, 1), x
    // leaves 0.25 to 0.75 and y leaves that as it is, so it crosses. Running along an edge does
    // not count.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::max(from[axis], to[axis]) <= box.min[axis] || std::min(from[axis], to[axis]) >= box.max[axis])
            return false;
        const float length = to[axis] - from[axis];
        // The test above has already shown that the segment lies between the two sides on this
        // axis, and dividing by 0 would spoil the range.
        if (length == 0) continue;
        const float first = (box.min[axis] - from[axis]) / length;
        const float second = (box.max[axis] - from[axis]) / length;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter < leave;
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::Free::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(const Rect& area, std::vector<Rect> obstacles, float cellSize)
    : _area(area), _obstacles(std::move(obstacles)), _mesh(dtAllocNavMesh()), _query(dtAllocNavMeshQuery()) {
    // Reads the members, since the parameter has been moved from by now.
    const auto polygons = BuildPolygons(_area, _obstacles, cellSize);
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = kHeadroom * kCellHeight;
    params.walkableClimb = kCellHeight;
    params.cs = cellSize;
    params.ch = kCellHeight;
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Creating the data fails for a mesh without polygons, which is how a field with nothing
    // walkable comes to raise.
    Require(_mesh && _query && dtCreateNavMeshData(&params, &data, &size));
    // The flag hands the data over to the mesh, which frees it along with the tile.
    Require(dtStatusSucceed(_mesh->init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_query->init(_mesh.get(), 4 * kMostPolygons)));
}

NavMesh::~NavMesh() = default;

Vec2 NavMesh::Constrain(Vec2 point) const {
    point = glm::clamp(point, _area.min, _area.max);
    for (const Rect& box : _obstacles) {
        if (!box.Contains(point)) continue;
        // The nearest points on the four sides. Those on the field sort before those off it, and
        // only then does distance count: in a box from (1, 1) to (3, 3), the point (1.5, 2) goes
        // to (1, 2), unless that is off the field.
        const std::array exits{Vec2{box.min.x, point.y}, Vec2{box.max.x, point.y}, Vec2{point.x, box.min.y},
                               Vec2{point.x, box.max.y}};
        point = std::ranges::min(exits, {},
                                 [&](Vec2 exit) { return std::pair(!_area.Contains(exit), SqrDistance(exit, point)); });
    }
    return point;
}

Vec2 NavMesh::NextCorner(Vec2 from, Vec2 to) const {
    if (std::ranges::none_of(_obstacles, [&](const Rect& box) { return Crosses(from, to, box); })) return to;

    const dtQueryFilter anywhere;
    // How far from a point, along each axis, a polygon is looked for. Points may lie slightly off
    // the mesh, because the holes in it are a cell larger than the boxes.
    const Point3 reach{1, 1, 1};
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    Point3 start{};
    Point3 end{};
    _query->findNearestPoly(Lift(from).data(), reach.data(), &anywhere, &first, start.data());
    _query->findNearestPoly(Lift(to).data(), reach.data(), &anywhere, &last, end.data());

    std::array<dtPolyRef, kMostPolygons> corridor{};
    int length = 0;
    // When the end cannot be reached, Detour still gives the corridor to the polygon nearest to
    // it. When either point found no polygon, the length stays 0 and the walker is told to stay.
    _query->findPath(first, last, start.data(), end.data(), &anywhere, corridor.data(), &length, kMostPolygons);
    if (length == 0) return from;

    constexpr int kCorners = 3;  // The start, one that may be underfoot, and the one to head for.
    std::array<float, 3 * kCorners> corners{};
    int count = 0;
    _query->findStraightPath(start.data(), end.data(), corridor.data(), length, corners.data(), nullptr, nullptr,
                             &count, kCorners);
    Vec2 corner = from;
    // Skips the start, and then a corner less than 0.1 away (0.01 squared), as a walker that has
    // all but reached it would otherwise head for it again. The last corner found is taken however
    // near it is.
    for (int i = 1; i < count && SqrDistance(corner, from) < 0.01f; ++i) corner = {corners[3 * i], corners[3 * i + 2]};
    return corner;
}

}  // namespace tuskwatch
