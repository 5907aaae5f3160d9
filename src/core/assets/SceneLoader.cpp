/*
 * Each load first asks for the present extra scene to be unloaded, then adds the new one and makes
 * it active when it arrives. Unloading hands the active role back to the main scene. Completions
 * check that the loader still exists, and the stored task check follows the latest request only.
 */
#include "core/assets/SceneLoader.h"

#include "engine/assets/Assets.h"

namespace tuskwatch {

void SceneLoader::LoadMapSceneAsync(int mapScene) {
    // The index alone does not prove that the map is there, since it is set when the load is
    // requested, not when it ends.
    if (mapScene == _currentIndexOfMap && _currentLoadedScene) return;
    Load(fmt::format("Map0{}", mapScene));
    _currentIndexOfMap = mapScene;
}

void SceneLoader::LoadAdditiveSceneAsync(const std::string& sceneName) {
    _currentAdditiveSceneName = sceneName;
    Load(sceneName);
}

void SceneLoader::UnloadMapSceneAsync() {
    if (!_currentLoadedScene) return;
    const auto task = Assets::Get().UnloadScene(_currentLoadedScene);
    _isCurrentTaskDone = [task] { return task.IsDone(); };
    task.OnCompleted([self = Ref(this)](const auto& done) {
        if (self && done.Succeeded()) self->OnSceneUnloaded();
    });
}

void SceneLoader::UnloadAdditiveScene(std::string_view sceneName) {
    if (sceneName == _currentAdditiveSceneName) UnloadMapSceneAsync();
}

void SceneLoader::Load(const std::string& sceneName) {
    if (_currentLoadedScene) Assets::Get().UnloadScene(_currentLoadedScene);
    const auto task = Assets::Get().LoadScene(sceneName, SceneMode::Additive);
    _isCurrentTaskDone = [task] { return task.IsDone(); };
    task.OnCompleted([self = Ref(this)](const auto& done) {
        if (self && done.Succeeded()) self->OnSceneLoaded(*done.Result());
    });
}

void SceneLoader::OnSceneLoaded(Scene& scene) {
    // A scene that was still on its way when this one was asked for has not been unloaded yet.
    if (_currentLoadedScene) Scenes::Get().Unload(*_currentLoadedScene);
    _currentLoadedScene = &scene;
    Scenes::Get().SetActive(scene);
}

void SceneLoader::OnSceneUnloaded() {
    _currentAdditiveSceneName.clear();
    _currentIndexOfMap = kNoMap;
    // The main scene may not be found, and then the active scene is left as it is.
    if (Scene* main = MainScene()) Scenes::Get().SetActive(*main);
}

}  // namespace tuskwatch
