#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace tuskwatch {

class Checker;
class Fields;

/// Authored data that stands on its own: a JSON file that names its `class`. It is loaded once and lives as long as
/// the runtime, so a plain pointer to one is safe.
class DataAsset : public Entity {
public:
    /// The content key that it was loaded from.
    const std::string& ContentKey() const { return _key; }

    /// Names the authored fields; loading and checking both come from it.
    virtual void Describe(Fields&) {}
    virtual void OnLoaded() {}
    /// Rules that the content must keep. Runs when the pack is built, never in the game.
    virtual void Check(Checker&) const {}

private:
    friend class Content;
    std::string _key;
};

}  // namespace tuskwatch
