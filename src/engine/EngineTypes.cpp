/*
 * Hands the engine's own types to the `Types` registry, grouped by area: rigs, rendering, canvas,
 * clips and input, navigation and sound. Each type is named as a template argument, so its
 * declaration has to be visible here. Bases such as `Renderer` and `RigPlayer` are not listed,
 * only the types built on them.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigGraphic.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Prewarm.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/ScrollList.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/WorldText.h"
#include "engine/input/PointerArea.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Types.h"
#include "engine/sound/AudioSource.h"

namespace tuskwatch {

void RegisterEngineTypes(Types& types) {
    types.Add<Rig, RigGraphic>();
    // `Material` and `SortingGroup` have no header of their own in the list above; they arrive
    // through the ones included.
    types.Add<Camera, Material, SortingGroup, SpriteRenderer>();
    types.Add<LineRenderer, ParticleSystem, TrailRenderer>();
    // Rig data is an asset rather than a component, so it is added separately, with the prefix its
    // keys start with.
    types.AddAssets<RigData>("rigs/");
    types.Add<Canvas, CanvasScaler, CanvasGroup, RectClip, Image, Text, WorldText, Button, ScrollList, Prewarm>();
    types.Add<ClipPlayer, PointerArea>();
    types.Add<NavGraph, NavObstacle, NavKeepClear, NavAgent>();
    types.Add<AudioSource>();
}

}  // namespace tuskwatch
