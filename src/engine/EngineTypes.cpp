#include "engine/animation/Rig.h"
#include "engine/animation/RigGraphic.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterEngineTypes(Types& types) {
    types.Add<Rig, RigGraphic>();
    types.Add<Camera, Material, SortingGroup, SpriteRenderer>();
    types.Add<LineRenderer, ParticleSystem, TrailRenderer>();
    types.Add<Rig>();
    types.AddAssets<RigData>("rigs/");
    types.Add<NavGraph, NavObstacle, NavAgent>();
}

}  // namespace tuskwatch
