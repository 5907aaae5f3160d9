#include "core/utils/Platform.h"

#include "core/extension/Picks.h"
#include "core/storage/LocalStorageUtils.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch::GameUtils {

namespace {

const Device& ThisDevice() {
    return Runtime::Current().GetDevice();
}

std::string PickCharacters(std::string_view alphabet, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += *GameExtension::GetRandom(alphabet, GameExtension::Rng());
    return text;
}

}  // namespace

bool IsAndroid() {
    return ThisDevice().platform == PlatformKind::Android;
}

bool IsIOS() {
    return ThisDevice().platform == PlatformKind::IOS;
}

bool IsWeb() {
    return ThisDevice().platform == PlatformKind::Web;
}

bool IsEditor() {
    return ThisDevice().platform == PlatformKind::WindowsEditor || ThisDevice().platform == PlatformKind::MacEditor;
}

std::string GetPlatform() {
    return "Android";
}

std::string SureGetPlatform() {
    return GetPlatform();
}

std::string GetVersion() {
    return ThisDevice().version;
}

std::string GetBundleId() {
    return ThisDevice().bundleId;
}

std::string GetDeviceId() {
    if (!IsWeb()) return ThisDevice().uniqueId;
    if (LocalStorageUtils::GetDeviceID().empty()) LocalStorageUtils::SetDeviceID(CreateID());
    return LocalStorageUtils::GetDeviceID();
}

std::string CreateID() {
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-00000000xxxx";
    for (char& c : id) {
        if (c == 'x') c = PickCharacters("0123456789ABCDEF", 1)[0];
    }
    return id;
}

std::string RandomString(int length) {
    return PickCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length);
}

}  // namespace tuskwatch::GameUtils
