#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of saved values: AES-128 in ECB mode with PKCS#7 padding, written as Base64.

namespace tuskwatch::EncryptUtils {

/// Takes the configured key, 24 Base64 characters, or else the one in the home folder's `save.key`. That file is made,
/// at random, only while there is no save. Raises `StartupError`. The first use of the cipher calls it if nobody has.
void LoadKey(const std::optional<std::string>& configuredKey);

std::string Encrypt(std::string_view decodedStr);
/// Raises `std::invalid_argument` when the text is no Base64 or does not decrypt under the key.
std::string Decrypt(std::string_view encodedStr);
/// No cipher: the Base64 bytes as ASCII, with "?" for any other byte.
std::string DecryptBase64(std::string_view base64);

}  // namespace tuskwatch::EncryptUtils
