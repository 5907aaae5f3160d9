#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

TUSKWATCH_ENUM(ObjectID, PopupHolder, ScreenHolder);

/// One named holder of the scene.
struct ObjectType {
    ObjectID type = ObjectID::PopupHolder;
    Ref<Transform> transform;

    void Describe(Fields& fields);
};

/// Shortcuts for a developer. They need the whole game, so a component beside the `ObjectFinder` carries them out.
class IDebugActions {
public:
    virtual ~IDebugActions() = default;
    /// Grants some of every currency.
    virtual void AddCurrency() = 0;
    /// Opens the result popup without a battle.
    virtual void TestResultBattle(bool isWin) = 0;
    /// Advances the campaign as a won mission does.
    virtual void LevelUp() = 0;
};

/// Knows the scene's holders by name, for code that makes objects under them.
class ObjectFinder : public MonoSingleton<ObjectFinder> {
public:
    std::vector<ObjectType> objects;

    using Component::GetObject;
    /// The first holder of that name, or null.
    static Transform* GetObject(ObjectID id);

    void AddCurrency() const { Actions()->AddCurrency(); }
    void TestResultBattle(bool isWin) const { Actions()->TestResultBattle(isWin); }
    void LevelUp() const { Actions()->LevelUp(); }

    void Describe(Fields& fields) override;

private:
    Ref<IDebugActions> Actions() const { return GetObject().GetComponent<IDebugActions>(); }
};

}  // namespace tuskwatch
