#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Device.h"

namespace tuskwatch {

class Pack;
class Types;

/// The device, with this game's version and identifier filled in.
Device AsGameDevice(Device device);

/// The pack in `folder`, with every file verified. Raises `StartupError`.
std::shared_ptr<Pack> OpenPack(const std::string& folder, const std::string& home);

/// Adds every class that content may name, the engine's included.
void RegisterGameTypes(Types& types);

/// Makes the current, new runtime the game's: its types, its save and the links between its folders.
/// `saveKey` is the configured cipher key, if any. Raises `StartupError`.
void PrepareGame(std::shared_ptr<const Pack> pack, const std::optional<std::string>& saveKey);

/// Opens the first scene.
void StartGame();

}  // namespace tuskwatch
