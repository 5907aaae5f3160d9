#pragma once

#include "engine/scene/Object.h"

namespace tuskwatch {

/// Keeps its object alive across scene changes.
class DontDestroyOnLoadGameObject : public Component {
public:
    void Awake() override { GetObject().KeepAcrossScenes(); }
};

}  // namespace tuskwatch
