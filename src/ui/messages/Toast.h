#pragma once

#include <string>

#include "core/singleton/MonoSingleton.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class ToastItem;

/// The one-line message. A new one replaces the one that shows.
class Toast : public MonoSingleton<Toast> {
public:
    static constexpr float kUsualSeconds = 1.3f;

    Template<ToastItem> prefabItem;
    Ref<LayoutRect> contentHolder;

    /// Rich text, which rests for `timeShow` seconds at the anchored height `showPosY`.
    static void Show(std::string text, float timeShow = kUsualSeconds, float showPosY = 0);
    static void Close();

    void Describe(Fields& fields) override;
};

}  // namespace tuskwatch
