/*
 * Binds the authored fields of a particle system to its settings and checks that they make sense
 * together. Describe also folds the short forms for one burst, sprite or colour into the matching
 * lists, so Check and other readers need to look at the lists alone. Check therefore has to run
 * after Describe.
 */
#include "engine/render/effects/ParticleSettings.h"

namespace tuskwatch {

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields.Required("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("startDelay", startDelay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("hideWhenFinished", hideWhenFinished);
    fields("worldSpace", worldSpace);
    fields("rate", rate);
    fields("rateOverDistance", rateOverDistance);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);

    fields("shape", shape);
    fields("shapeSize", shapeSize);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("direction", direction);
    fields("spread", spread);
    fields("radial", radial);
    fields("velocityScale", velocityScale);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sway", sway);
    fields("swayFrequency", swayFrequency);

    fields("sprites", sprites);
    fields("animate", animate);
    fields("size", size);
    fields("sizeScale", sizeScale);
    fields("sizeOverLife", sizeOverLife);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("alignToVelocity", alignToVelocity);
    fields("stretch", stretch);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("alphaOverLife", alphaOverLife);

    // Short forms of the three lists.
    std::optional<int> burst;
    // These locals start out unset, so that a short form that was not authored adds nothing below.
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    fields("burst", burst);
    fields.Optional("sprite", sprite);
    fields("color", color);
    // Appended after the lists have been described, so a short form joins authored entries instead
    // of replacing them. The single burst goes off at time 0.
    if (burst) bursts.push_back({0, *burst});
    if (sprite) sprites.push_back(sprite);
    if (color) colors.push_back(*color);
}

void ParticleSettings::Check(Checker& check) const {
    // A system with no rate and no bursts may do without a sprite.
    const bool emits = rate > 0 || rateOverDistance > 0 || !bursts.empty();
    check.Require(!emits || !sprites.empty(), "sprite", "is missing");
    check.Require(duration > 0, "duration", "must be above 0");
    // The ends of a spread can be authored in either order, so the smaller one is tested: `[2, 0]`
    // is refused.
    check.Require(std::min(lifetime.min, lifetime.max) > 0, "lifetime", "must be above 0");
    check.Require(!prewarm || loop, "prewarm", "needs loop");
    check.Require(!hideWhenFinished || !loop, "hideWhenFinished", "never happens in a loop");
    for (const Burst& burst : bursts) {
        // The end is exclusive: with a duration of 2, a burst at 0 passes and one at 2 does not.
        check.Require(burst.time >= 0 && burst.time < duration, "bursts", "must lie inside the duration");
    }
}

}  // namespace tuskwatch
