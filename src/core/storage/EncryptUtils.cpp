/*
 * Turns save values into Base64 text of AES-128 output and back, under one key kept with the
 * runtime. Encrypting and decrypting share a single routine, which loads the key on its first use,
 * so an early `LoadKey` call matters only when a configured key is to be used. Trouble with the
 * key raises `StartupError`, while a value that the cipher refuses raises `std::invalid_argument`.
 */
#include "core/storage/EncryptUtils.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/extension/Texts.h"
#include "engine/base/StartupError.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace tuskwatch::EncryptUtils {

namespace {

constexpr int kKeyBytes = 16;
constexpr int kBlockBytes = 16;

// The numbers are the ones that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Empty until the key is loaded.
std::string& KeyBytes() {
    return Runtime::Local<std::string, struct CipherKeyTag>();
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// `origin` opens the error message, so it must read as the subject of a sentence.
std::string DecodeKey(std::string_view text, std::string_view origin) {
    try {
        const std::string key = GameExtension::Base64Decode(text);
        if (key.size() == kKeyBytes) return key;
    } catch (const std::invalid_argument&) {
        // Reported below, like a key of the wrong length.
    }
    throw StartupError(fmt::format("{} is not 16 bytes written as 24 Base64 characters.", origin));
}

void MakeKeyFile(const std::string& path) {
    std::string key(kKeyBytes, '\0');
    if (RAND_bytes(Bytes(key), kKeyBytes) != 1) throw StartupError("The system gives no random bytes for a save key.");
    try {
        Files::Replace(path, GameExtension::Base64Encode(key) + "\n", Files::Access::OwnerOnly);
    } catch (const std::system_error& error) {
        throw StartupError(fmt::format("The save key cannot be written to {} ({}).", path, error.code().message()));
    }
}

// The text is decoded together with the line break that `MakeKeyFile` puts at its end, so the
// decoding has to tolerate it.
std::string KeyFromFile() {
    const std::string path = std::filesystem::path(Runtime::Current().GetDevice().home) / "save.key";
    std::error_code unknown;
    // A key is made only if there is neither a save nor a key file. A new random key could not
    // open an existing save, so a lost key is reported below instead of being replaced.
    if (!Preferences::Get().FoundSave() && !std::filesystem::exists(path, unknown)) MakeKeyFile(path);
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw StartupError(fmt::format("The save cannot be opened, as its key, {}, is missing or unreadable.", path));
    return DecodeKey(*text, "The save key in " + path);
}

std::string RunCipher(Direction direction, std::string input) {
    // `LoadKey` leaves exactly 16 bytes or throws, so the cipher never reads past a shorter key.
    if (KeyBytes().empty()) LoadKey(std::nullopt);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of text become 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. The final step writes behind `body`: it adds the
    // padding when encrypting, and checks and drops it when decrypting.
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, Bytes(KeyBytes()), nullptr,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail);
    if (!done) throw std::invalid_argument("the value does not pass the cipher under this key");
    // Encrypting 5 bytes gives a body of 0 and a tail of 16, so the spare room is cut off here.
    output.resize(body + tail);
    return output;
}

}  // namespace

// May be called again to change the key. If decoding throws, the key held so far stays.
void LoadKey(const std::optional<std::string>& configuredKey) {
    KeyBytes() = configuredKey ? DecodeKey(*configuredKey, "The configured save key") : KeyFromFile();
}

std::string Encrypt(std::string_view decodedStr) {
    return GameExtension::Base64Encode(RunCipher(Direction::Encrypt, std::string(decodedStr)));
}

std::string Decrypt(std::string_view encodedStr) {
    return RunCipher(Direction::Decrypt, GameExtension::Base64Decode(encodedStr));
}

std::string DecryptBase64(std::string_view base64) {
    std::string text = GameExtension::Base64Decode(base64);
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

}  // namespace tuskwatch::EncryptUtils
