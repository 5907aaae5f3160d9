#pragma once

#include <memory>
#include <vector>

#include "core/models/BaseModel.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// When it wakes, makes and starts one model of each class that was added, in the order they were.
class ModelContainer : public Component {
public:
    /// A model's folder calls this where it registers its types.
    template <std::derived_from<BaseModel> T>
    static void Add() {
        Factories().push_back([]() -> std::shared_ptr<BaseModel> { return std::make_shared<T>(); });
    }

    void Awake() override {
        for (const Factory make : std::vector(Factories())) {
            const std::shared_ptr<BaseModel> model = make();
            model->SetInstance(model);
            model->Execute();
        }
    }

private:
    using Factory = std::shared_ptr<BaseModel> (*)();
    static std::vector<Factory>& Factories() { return Runtime::Local<std::vector<Factory>, ModelContainer>(); }
};

}  // namespace tuskwatch
