/*
 * Claims the save folder for one process. Take creates the folder with any missing parents, checks
 * that it can be written to and locks it; Release undoes that, both at the end and when Take
 * fails.
 */
#include "engine/platform/Home.h"

#include <cstring>
#include <memory>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/StartupError.h"

namespace tuskwatch {

Home::Home(std::string folder) : _folder(std::move(folder)) {
    try {
        Take();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        Release();
        throw;
    }
}

Home::~Home() {
    Release();
}

std::string Home::DefaultFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "tuskwatch"), SDL_free);
    if (!folder) throw StartupError("There is no folder for the save, so please name one in TUSKWATCH_HOME.");
    // SDL's path ends in a separator, and taking the parent removes just that.
    return std::filesystem::path(folder.get()).parent_path();
}

void Home::Take() {
    const auto unwritable = [this](const std::string& reason) {
        return StartupError(fmt::format("The folder {} cannot hold the save ({}).", _folder, reason));
    };
    std::error_code error;
    // Notes the missing folders, deepest first: for /a/b/c where only /a exists, /a/b/c and then
    // /a/b. This has to come before they are created.
    for (std::filesystem::path each = _folder; each.has_relative_path() && !exists(each, error);) {
        _made.push_back(std::exchange(each, each.parent_path()));
    }
    std::filesystem::create_directories(_folder, error);
    if (error) throw unwritable(error.message());

    // The lock is on the folder itself: it needs no file, and ends with the process however that ends.
    _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0 || access(_folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));
    // Only a lock held elsewhere is an error; where locking fails for another reason, the game
    // goes on without it.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The folders are in use by the other process, so Release must not remove them.
        _made.clear();
        throw StartupError(fmt::format("Tuskwatch is already running on the save in {}.", _folder));
    }
}

void Home::Release() {
    // Only empty folders can be removed this way, so one that holds a save stays, and so do its
    // parents.
    for (const std::filesystem::path& folder : _made) rmdir(folder.c_str());
    if (_lock >= 0) close(_lock);
}

}  // namespace tuskwatch
