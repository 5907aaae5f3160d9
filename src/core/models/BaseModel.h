#pragma once

#include <memory>

#include "engine/scene/Runtime.h"

namespace tuskwatch {

class ISingletonRegister {
public:
    virtual ~ISingletonRegister() = default;
    virtual void SetInstance(std::shared_ptr<ISingletonRegister> instance) = 0;
};

class IExecuteOnStartModel {
public:
    virtual ~IExecuteOnStartModel() = default;
    virtual void Execute() = 0;
};

/// A plain object that `ModelContainer` makes, registers and starts.
class BaseModel : public ISingletonRegister, public IExecuteOnStartModel {};

/// A model that is found again by its class.
template <class T>
class BaseModelOf : public BaseModel {
public:
    /// Null until one has been registered.
    static T* Instance() { return Registered().get(); }

    void SetInstance(std::shared_ptr<ISingletonRegister> instance) override {
        Registered() = std::dynamic_pointer_cast<T>(instance);
    }

private:
    static std::shared_ptr<T>& Registered() { return Runtime::Local<std::shared_ptr<T>, BaseModelOf>(); }
};

}  // namespace tuskwatch
