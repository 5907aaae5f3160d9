#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tuskwatch {

/// An SQLite file whose columns are all texts. Failures raise `std::runtime_error`.
class Database {
public:
    enum class Mode {
        Inspect,  ///< reads, and leaves every file of the database exactly as it was
        Write,    ///< makes the file if need be
    };
    using Row = std::span<const std::string>;

    Database(const std::string& file, Mode mode);
    /// Abandons a transaction that is still open.
    ~Database();

    /// Runs one statement, with `arguments` for its question marks.
    void Run(const char* statement, std::initializer_list<std::string_view> arguments = {},
             const std::function<void(Row)>& onRow = {});

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

}  // namespace tuskwatch
