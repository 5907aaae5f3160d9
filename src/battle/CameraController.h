#pragma once

#include "core/singleton/MonoSingleton.h"
#include "engine/render/Camera.h"

namespace tuskwatch {

/// Fits the world's and the interface's camera to the screen, and moves the first between the board and the fight.
class CameraController : public MonoSingleton<CameraController> {
public:
    /// The reference screen, in pixels.
    static constexpr float WIGHT = 1080;
    static constexpr float HEIGHT = 2160;

    float orthographicSize = 9.6f;  ///< half the view's height on the reference screen
    Ref<Camera> mainCamera;
    Ref<Camera> mainCameraUI;
    Ref<Transform> posWaitBattle;
    Ref<Transform> posBattle;

    /// Measured once, on waking. The view's edges count from the world camera's position.
    float leftBound = 0;
    float rightBound = 0;
    float topBound = 0;
    float bottomBound = 0;
    float valueSafeArea = 1;      ///< how far both cameras are zoomed out
    float offsetY = 0;            ///< how far the world camera sits below a marker
    Vec2 safeAreaWorldInsets{0};  ///< bottom in x, top in y

    static Camera& MainCamera() { return *Instance().mainCamera; }
    static Camera& MainCameraUI() { return *Instance().mainCameraUI; }
    /// The point that the interface's camera shows on the same spot of the screen.
    static Vec2 WorldToUILocalPosition(Vec2 worldPositionInMainCamera);
    /// The other way round.
    Vec2 CanvasToWorldPosition(const Transform& rectTransform) const;

    float Width() const { return rightBound - leftBound; }
    float Height() const { return topBound - bottomBound; }
    /// The interface camera's y less the world camera's.
    float OffsetYCam() const;
    float RandomXRange() const;

    void GameViewMoveToPos(const Transform& pos, bool isIgnoreOffset = false) const;
    void ForceGameViewPos(const Transform& pos, bool isIgnoreOffset = false) const;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    Vec2 ViewPositionAt(const Transform& marker, bool isIgnoreOffset) const;
};

}  // namespace tuskwatch
