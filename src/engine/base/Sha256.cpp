/*
 * Computes SHA-256 through OpenSSL's digest context, fed either one piece of memory or a file
 * block by block, and turns any failed step into an exception.
 */
#include "engine/base/Sha256.h"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tuskwatch {

namespace {

class Hasher {
public:
    Hasher() { Require(EVP_DigestInit(_context.get(), EVP_sha256())); }
    void Add(std::string_view bytes) { Require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size())); }

    std::string Finish() {
        std::array<unsigned char, 32> digest;
        Require(EVP_DigestFinal(_context.get(), digest.data(), nullptr));
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    static void Require(int status) {
        if (status != 1) throw std::runtime_error("SHA-256 is not available.");
    }

    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Sha256(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

std::string Sha256OfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Hasher hasher;
    // The last read usually comes up short and ends the loop, yet its `gcount` bytes still count.
    // An empty file thus gets the digest of no bytes.
    for (std::array<char, 1 << 16> block; file;) {
        file.read(block.data(), block.size());
        hasher.Add({block.data(), static_cast<size_t>(file.gcount())});
    }
    // A file that did not open never reaches its end, so it gives the empty text.
    return file.eof() ? hasher.Finish() : std::string();
}

}  // namespace tuskwatch
