#pragma once

#include <filesystem>
#include <iosfwd>

namespace tuskwatch {

class Session;

/// Carries out each line as it is read (see docs/lab.md); dumps go to `output`, and included files are in `folder`.
/// The first line that fails raises `LabFailure` with its number.
void RunScript(Session& session, std::istream& lines, std::ostream& output, const std::filesystem::path& folder = {});

}  // namespace tuskwatch
