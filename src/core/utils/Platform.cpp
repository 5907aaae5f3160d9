/*
 * Answers questions about the device from the current Runtime, and makes random identifiers and
 * strings. GetDeviceId ties the two together: on the web it stores a CreateID result at first use
 * and returns the stored one from then on.
 */
#include "core/utils/Platform.h"

#include "core/extension/Picks.h"
#include "core/storage/LocalStorageUtils.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch::GameUtils {

namespace {

const Device& ThisDevice() {
    return Runtime::Current().GetDevice();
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

const std::vector<int>& AlphaCharCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> digits;
        for (char c = '0'; c <= '9'; ++c) digits.push_back(c);
        for (char c = 'A'; c <= 'F'; ++c) digits.push_back(c);
        return digits;
    }();
    return codes;
}

// The local struct gives this generator a slot of its own in Runtime::Local and seeds it from the
// device, so drawing from it leaves GameExtension::Rng alone.
Random& RandomSource() {
    struct Generator {
        Random random{ThisDevice().seed ^ 0x5eed5eed5eed5eedULL};
    };
    return Runtime::Local<Generator>().random;
}

std::string CreateID() {
    // Only the x places are filled; the hyphens and the eight zeros stay in each identifier. The
    // digits come from GameExtension::Rng, not from RandomSource.
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-00000000xxxx";
    for (char& c : id) {
        if (c == 'x') c = static_cast<char>(*GameExtension::GetRandom(AlphaCharCodes(), GameExtension::Rng()));
    }
    return id;
}

std::string RandomString(int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    // Relies on Range leaving out its upper bound: the alphabet has 36 characters and the last
    // index is 35. A length of 0 or less gives an empty string.
    for (int i = 0; i < length; ++i) text += kAlphabet[RandomSource().Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

}  // namespace tuskwatch::GameUtils
