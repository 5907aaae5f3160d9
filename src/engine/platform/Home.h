#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tuskwatch {

/// The folder of the save, held against every other copy of the game for as long as this lives.
class Home {
public:
    /// Makes the folder if need be. Raises `StartupError` when it cannot be written to or is already held.
    explicit Home(std::string folder);
    /// Folders that it made and that are still empty go again: a refused start leaves no trace.
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    /// Where the system keeps this user's application data.
    static std::string DefaultFolder();
    const std::string& Folder() const { return _folder; }

private:
    void Take();
    void Release();

    std::string _folder;
    std::vector<std::filesystem::path> _made;  ///< deepest first
    int _lock = -1;
};

}  // namespace tuskwatch
