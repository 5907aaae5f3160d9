#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

namespace tuskwatch {

/// Emits, moves and draws short-lived sprites. Hiding it stops and clears it.
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems on the objects below it.
class ParticleSystem final : public Renderer {
public:
    /// Starts emitting from the beginning, unless it is emitting. Particles that are under way go on.
    void Play();
    /// Stops emitting; particles live out their time.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// `Stop`, `Clear` and `Play`.
    void Restart();
    bool IsEmitting() const { return _emitting; }
    /// It is emitting, or some particle is left.
    bool IsAlive() const;
    size_t ParticleCount() const { return _particles.size(); }

    std::optional<Rect> Bounds() const override;
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;
    void Check(Checker& check) const override { _settings.Check(check); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing;
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float lifetime = 1;
        float scale = 1;  ///< the emitter's, for one that lives in world space
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        Color color;
        const Sprite* sprite = nullptr;

        float Moment() const { return age / lifetime; }
    };

    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitFor(float seconds);
    /// How many particles the bursts hold from `from` up to, not including, `to`.
    int BurstsBetween(float from, float to) const;
    /// `shift` moves its birthplace in world space.
    void Emit(Vec2 shift);
    const Sprite& SpriteOf(const Particle& particle) const;
    /// Places its sprite in the world.
    Affine FrameOf(const Particle& particle) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::optional<Vec2> _lastPosition;
    float _time = 0;  ///< negative during the start delay
    float _owed = 0;  ///< the part of a particle that the rates have not emitted yet
    bool _emitting = false;
    bool _needsWarming = false;
};

}  // namespace tuskwatch
