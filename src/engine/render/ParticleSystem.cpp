/*
 * Emits, moves and draws particles. `Play`, `Stop` and `Clear` act on every system found by
 * `Family()`, and `Begin` enters a running one in `Playing`, which advances its members in each
 * particle phase. A step moves the old particles before it emits new ones, so these are not aged
 * in the step of their birth. A system that has stopped emitting stays in the list until its last
 * particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/flow/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RunList.h"

namespace tuskwatch {
namespace {

template <class T>
T AnyOf(const std::vector<T>& choices, Random& random) {
    // `choices` must not be empty; `Emit` makes sure of that before both of its calls.
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// A point of the shape at size 2 by 2.
Vec2 PointIn(EmitterShape shape, Random& random) {
    switch (shape) {
        case EmitterShape::Ring: return DirectionOf(random.Range(0.0f, 360.0f));
        case EmitterShape::Box: return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        default: return random.InsideUnitCircle();
    }
}

}  // namespace

/// The systems that have something to do.
struct ParticleSystem::Playing : RunList<ParticleSystem> {
    Playing() {
        Runtime::Current().On(Phase::Particles,
                              [this] { ForEach([](ParticleSystem& system) { system.Advance(Time::Delta()); }); });
    }
};

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
    // Living particles are left to run out; `Clear` is what removes them.
    for (ParticleSystem* system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) {
        system->_particles.clear();
        system->_lastPosition.reset();
    }
}

void ParticleSystem::Restart() {
    // Without this, `Begin` would find the system still emitting and return before it resets the
    // clock.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->IsRunning() && (system->_emitting || !system->_particles.empty());
    });
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    _settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // `Play` on a system that is not running only sets `_emitting`. Calling `Begin` again here
    // lets it join `Playing`.
    if (_settings.playOnEnable || _emitting) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Runtime::Local<Playing>().Remove(*this);
    _particles.clear();
    _emitting = false;
}

void ParticleSystem::Begin() {
    // Comes before the early return, because a system can be emitting already and still not be in
    // the list.
    if (IsRunning()) Runtime::Local<Playing>().Add(*this);
    if (std::exchange(_emitting, true)) return;
    // The delay is negative time: nothing is emitted until the clock passes 0.
    _time = -_settings.startDelay;
    _owed = 0;
    _lastPosition.reset();
    // Nothing is emitted before the next step: a pooled effect is shown first and placed afterwards.
    _needsWarming = _settings.prewarm;
}

void ParticleSystem::Advance(float seconds) {
    // The flag is cleared first, as the nested calls would otherwise warm up again without end.
    // Warming takes full steps until the longest lifetime is covered, so that the effect looks as
    // if it had long been running.
    if (std::exchange(_needsWarming, false)) {
        for (float warmed = 0; warmed < _settings.lifetime.max; warmed += Time::kMaxDelta) Advance(Time::kMaxDelta);
    }
    Move(seconds);
    if (_emitting) EmitFor(seconds);
    if (_emitting || !_particles.empty()) return;
    if (!_settings.hideWhenFinished) {
        Runtime::Local<Playing>().Remove(*this);
    } else if (!IsAlive()) {
        // Waits for the whole family, as hiding the object earlier would cut off children that
        // still have particles. Until then the system stays in `Playing` and asks again on the
        // next step.
        GetObject().SetActive(false);
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes two short steps slow a particle as much as one long one.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec2 before = particle.velocity;
        particle.velocity = (before + _settings.gravity * (particle.scale * seconds)) * keptSpeed;
        // Moves by the mean of the old and new velocity. From rest under a gravity of -10, a step
        // of 0.1 moves by -0.05 at scale 1 without drag, exactly as constant acceleration should.
        particle.position += (before + particle.velocity) * (seconds / 2);
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    const Vec2 position = GetTransform().Position();
    // The first step after a reset has no earlier position and counts as no travel, so an effect
    // that was placed elsewhere leaves no trail on the way.
    const Vec2 travel = position - _lastPosition.value_or(position);
    _lastPosition = position;
    // A step that ends the delay counts only its part after 0: from -0.02, a step of 0.05 emits
    // for 0.03.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time <= 0) return;

    const float to = _settings.loop ? _time : std::min(_time, _settings.duration);
    _owed += _settings.rate * (to - from) + _settings.rateOverDistance * glm::length(travel);
    // The fraction is carried over. A rate of 5 with steps of 0.25 owes 1.25 each time, so three
    // steps emit one particle and the fourth emits two.
    const int steady = static_cast<int>(_owed);
    _owed -= steady;
    // Spreads the particles back along the path just travelled. Four over a travel of 8 are
    // shifted by 0, -2, -4 and -6, so a fast emitter leaves no clumps.
    for (int i = 0; i < std::min(steady, _settings.maxParticles); ++i) Emit(travel * (-1.0f * i / steady));

    int burst = BurstsBetween(from, to);
    if (_time >= _settings.duration) {
        // A loop needs a duration above 0, since `fmod` by 0 gives NaN.
        _emitting = _settings.loop && _settings.duration > 0;
        _time = _emitting ? std::fmod(_time, _settings.duration) : 0;
        // The step ran into the next cycle, so the bursts at its start are due as well. With a
        // duration of 2, a clock at 2.05 wraps to 0.05 and adds those from 0 up to 0.05.
        burst += BurstsBetween(0, _time);
    }
    for (int i = 0; i < burst; ++i) Emit(Vec2{0});
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    // The start is included and the end is not, so a burst on the border of two steps fires once,
    // and one at 0 fires in the first step.
    for (const auto& burst : _settings.bursts) count += burst.time >= from && burst.time < to ? burst.count : 0;
    return count;
}

void ParticleSystem::Emit(Vec2 shift) {
    if (_settings.sprites.empty() || std::ssize(_particles) >= _settings.maxParticles) return;
    Random& random = Random::Cosmetic();
    const Vec2 point = PointIn(_settings.shape, random);
    const float heading =
        _settings.radial ? AngleOf(point) : _settings.direction + random.Range(-0.5f, 0.5f) * _settings.spread;
    // `PointIn` spans 2 each way, so the half makes `shapeSize` the full size: 4 gives -2 to 2.
    Particle particle{.position = point * _settings.shapeSize * 0.5f,
                      .velocity = DirectionOf(heading) * _settings.speed.Draw(random) * _settings.velocityScale,
                      .lifetime = _settings.lifetime.Draw(random),
                      .size = _settings.size.Draw(random),
                      .rotation = _settings.rotation.Draw(random),
                      .spin = _settings.spin.Draw(random),
                      .swayPhase = random.Range(0.0f, 360.0f),
                      .color = _settings.colors.empty() ? kWhite : AnyOf(_settings.colors, random),
                      .sprite = AnyOf(_settings.sprites, random)};
    // World-space particles take the object's frame once, at birth, and then no longer follow it.
    // The others stay local, and `FrameOf` applies the transform whenever they are drawn.
    if (_settings.worldSpace) {
        const Affine& toWorld = GetTransform().ToWorld();
        particle.position = toWorld.Point(particle.position) + shift;
        particle.velocity = toWorld.Vector(particle.velocity);
        // One scale for both axes, their geometric mean: 2 by 8 gives 4. Gravity, size and sway
        // are multiplied by it.
        particle.scale = std::sqrt(std::abs(toWorld.Determinant()));
    }
    if (particle.lifetime > 0) _particles.push_back(particle);
}

const Sprite& ParticleSystem::SpriteOf(const Particle& particle) const {
    if (!_settings.animate) return *particle.sprite;
    const size_t frames = _settings.sprites.size();
    // Halfway through life, four sprites give index 2. The minimum keeps a moment of 1 from
    // reaching past the last.
    return *_settings.sprites[std::min(static_cast<size_t>(particle.Moment() * frames), frames - 1)];
}

Affine ParticleSystem::FrameOf(const Particle& particle) const {
    const float width = particle.size * particle.scale * _settings.sizeOverLife.At(particle.Moment(), 1);
    Vec2 scale = width * _settings.sizeScale;
    float angle = particle.rotation + particle.spin * particle.age;
    if (_settings.alignToVelocity || _settings.stretch > 0) {
        // Stretching needs this turn even without `alignToVelocity`, because it lengthens x, which
        // must lie along the motion.
        angle += AngleOf(particle.velocity);
        scale.x += _settings.stretch * glm::length(particle.velocity);
    }
    Vec2 position = particle.position;
    if (_settings.sway != Vec2{0}) {
        const float phase = particle.swayPhase + 360 * _settings.swayFrequency * particle.age;
        // Added only to the drawn position, so the sway never builds up in the particle's own
        // movement.
        position += _settings.sway * particle.scale * DirectionOf(phase);
    }
    // Dividing by the sprite's width makes the size a width in units: 2 for a sprite 4 wide scales
    // it by 0.5, and the height follows in proportion.
    const Affine frame = Affine::From(position, angle, scale / SpriteOf(particle).WorldSize().x);
    return _settings.worldSpace ? frame : GetTransform().ToWorld() * frame;
}

std::optional<Rect> ParticleSystem::Bounds() const {
    // Starts from the object's own position, so there is a rectangle even without particles.
    Rect bounds{GetTransform().Position(), GetTransform().Position()};
    for (const Particle& particle : _particles) {
        const Rect box = BoxAround(FrameOf(particle), SpriteOf(particle).WorldRect());
        bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : _particles) {
        Color color = particle.color * _settings.colorOverLife.At(particle.Moment(), kWhite);
        color.a *= _settings.alphaOverLife.At(particle.Moment(), 1);
        list.AddSprite(SpriteOf(particle), FrameOf(particle), color, &GetMaterial());
    }
}

}  // namespace tuskwatch
