/*
 * Draws health as two sprites that are cut through the ClipUvRight value of their materials, where
 * 0 cuts nothing and 1 is the most. UpdateHealthBar moves the fill to its new cut at once and lets
 * a tween bring the trail after it. The old cut is kept nowhere but in the fill's material.
 */
#include "battle/feedback/HealthBar.h"

#include "core/extension/Visibility.h"
#include "core/text/NumberText.h"
#include "core/text/StringUtils.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

constexpr ShaderProperty ClipUvRight = ShaderProperty::ClipUvRight;
constexpr float kTrailSeconds = 0.2f;

}  // namespace

void HealthBar::Init(const BaseStat& stat, bool isAutoActive) {
    _fillTransitionTween.Kill();
    if (isShowText) {
        // The number is held between 0 and initValue: with an initValue of 100, a health of 120 is
        // shown as 100 and one of -5 as 0.
        txtCurrentHealth->SetText(NumberText::General(std::min(std::max(stat.currentValue, 0.0f), stat.initValue)));
    }
    UpdateFill(0);
    UpdateFillTransition(0);
    GetObject().SetActive(isAutoActive);
}

void HealthBar::UpdateHealthBar(const BaseStat& stat) {
    // Read before UpdateFill overwrites it, because the trail starts here. When GetPercent falls
    // from 0.75 to 0.5, the trail runs from 0.25 to 0.5.
    const float from = fillRenderer->GetMaterial().GetFloat(ClipUvRight);
    const float to = Clamp01(1 - stat.GetPercent());
    UpdateFillTransition(from);
    UpdateFill(to);

    // A hit that comes while the trail is still moving drops the old run, and the trail starts
    // again from where the fill last stood.
    _fillTransitionTween.Kill();
    _fillTransitionTween =
        Tweens::Number(*this, from, to, kTrailSeconds, [this](float cut) { UpdateFillTransition(cut); });
    _fillTransitionTween.SetEase(Ease::InQuad).OnComplete([this, &stat] {
        if (stat.currentValue == 0) GameExtension::Hide(*this);
    });

    if (isShowText) {
        const bool isFull = stat.initValue <= stat.currentValue;
        txtCurrentHealth->SetText(isFull ? NumberText::General(stat.initValue)
                                         : StringUtils::FormatDmg(stat.currentValue));
    }
    GameExtension::Show(*this);
}

void HealthBar::UpdateFill(float value) const {
    fillRenderer->GetMaterial().SetFloat(ClipUvRight, Clamp01(value));
}

void HealthBar::UpdateFillTransition(float value) const {
    fillTransitionRenderer->GetMaterial().SetFloat(ClipUvRight, Clamp01(value));
}

void HealthBar::Describe(Fields& fields) {
    fields("isShowText", isShowText);
    fields("fillRenderer", fillRenderer);
    fields("fillTransitionRenderer", fillTransitionRenderer);
    fields.Optional("txtCurrentHealth", txtCurrentHealth);
}

void HealthBar::Check(Checker& checker) const {
    checker.Require(!isShowText || txtCurrentHealth, "txtCurrentHealth", "is needed with isShowText");
}

}  // namespace tuskwatch
