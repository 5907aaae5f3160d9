/*
 * Holds the steps that make an engine runtime into this game, for the entry point to call in
 * order. OpenPack runs before there is a runtime. PrepareGame then gives the current runtime its
 * types, assets and save, and StartGame loads a scene, so it comes last.
 */
#include "app/Game.h"

#include "audio/AudioTypes.h"
#include "battle/BattleTypes.h"
#include "board/BoardTypes.h"
#include "core/CoreTypes.h"
#include "currency/CurrencyTypes.h"
#include "data/DataTypes.h"
#include "data/model/OpenSave.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Pack.h"
#include "engine/base/StartupError.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Types.h"
#include "screens/ScreensTypes.h"
#include "services/ServicesTypes.h"
#include "tutorial/TutorialTypes.h"
#include "ui/UiTypes.h"

namespace tuskwatch {
namespace {

/// The pack's pictures are drawn for the canvases' reference screen, 1080 by 2160.
constexpr int kPicturesScreenHeight = 2160;

}  // namespace

Device AsGameDevice(Device device) {
    device.version = "1.0.0";
    device.bundleId = "org.tuskwatch.game";
    return device;
}

std::shared_ptr<Pack> OpenPack(const std::string& folder, const std::string& home) {
    try {
        auto pack = std::make_shared<Pack>(folder, home);
        pack->Verify();
        return pack;
    } catch (const ContentError& error) {
        // Only a ContentError is reworded for the player; other exceptions pass through as they
        // are.
        throw StartupError(fmt::format("The game's content has to be installed again: {}.", error.what()));
    }
}

void RegisterGameTypes(Types& types) {
    RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterServicesTypes(types);
    RegisterDataTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    RegisterCurrencyTypes(types);
    RegisterBattleTypes(types);
    RegisterBoardTypes(types);
    RegisterTutorialTypes(types);
    RegisterScreensTypes(types);
}

// Works on the current runtime, so one must exist before the call. The pack is moved into Assets
// and `pack` is empty from then on; a caller that still needs it keeps its own pointer.
void PrepareGame(std::shared_ptr<const Pack> pack, const std::optional<std::string>& saveKey) {
    RegisterGameTypes(Types::Get());
    Runtime::Emplace<Assets>(std::move(pack));
    RenderSystem::Get().SetFullDetailHeight(kPicturesScreenHeight);
    OpenSave(saveKey);
}

void StartGame() {
    Scenes::Get().Load("Startup");
}

}  // namespace tuskwatch
