#include "engine/animation/Rig.h"
#include "engine/animation/RigGraphic.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterEngineTypes(Types& types) {
    types.Add<Rig, RigGraphic>();
    types.AddAssets<RigData>("rigs/");
    types.Add<NavGraph, NavObstacle, NavAgent>();
}

}  // namespace tuskwatch
