#pragma once

#include <string>
#include <string_view>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

namespace SceneName {

inline constexpr std::string_view MAIN_SCENE = "MainScene";
inline constexpr std::string_view VORTEX_MAP = "VortexMap";
inline constexpr std::string_view ARENA_MAP = "ArenaMap";
inline constexpr std::string_view MAP_01 = "Map01";
inline constexpr std::string_view MAP_02 = "Map02";

}  // namespace SceneName

/// Keeps at most one more scene on top of the main one, and makes it the active scene. Failures are silent.
class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    static Scene* MainScene() { return Scenes::Get().Find(SceneName::MAIN_SCENE); }
    /// The last load or unload is over, whatever came of it.
    bool IsSceneLoaded() const { return _isCurrentTaskDone && _isCurrentTaskDone(); }
    bool IsSameSceneMap(int /*mapScene*/) const { return true; }

    /// Map 1 is "Map01". Does nothing when that map is loaded.
    void LoadMapSceneAsync(int mapScene);
    void LoadAdditiveSceneAsync(const std::string& sceneName);
    /// Whichever scene is loaded.
    void UnloadMapSceneAsync();
    /// Only if that is the name last given to `LoadAdditiveSceneAsync`.
    void UnloadAdditiveScene(std::string_view sceneName);

private:
    static constexpr int kNoMap = -1;

    void Load(const std::string& sceneName);
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded();

    std::string _currentAdditiveSceneName;
    int _currentIndexOfMap = kNoMap;
    Ref<Scene> _currentLoadedScene;  ///< absent when none is loaded
    std::function<bool()> _isCurrentTaskDone;
};

}  // namespace tuskwatch
