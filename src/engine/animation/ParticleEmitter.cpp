/*
 * Decides when particles are born, what they are like and how they look at any age. `CountBy` and
 * `Draw` compute their results straight from the time, with nothing carried from step to step, so
 * the length of the frames does not bend a particle's path. Chance enters only in `Spawn`.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace ostrel {

OSTREL_REFLECT(ParticleEmitter) {
    OSTREL_FIELDS(sprites, colors, delay, duration, loop, burst, rate, capacity);
    OSTREL_FIELDS(offset, area, radius, direction, spread, speed, gravity, drag, trails);
    OSTREL_FIELDS(life, size, rotation, spin, scaleOverLife, alphaOverLife, colorOverLife);
    type.AfterReading(&ParticleEmitter::Check);
}

void ParticleEmitter::Check() const {
    // `Spawn` picks from both lists by index, and the duration and the life checked below serve as
    // divisors in `CountBy` and `Draw`.
    if (sprites.IsEmpty() || sprites.Contains(nullptr) || colors.IsEmpty()) {
        throw DataError("particles need a sprite and a colour");
    }
    if (std::min({duration, life.x, life.y}) <= 0) {
        throw DataError("the duration and the life must be above 0");
    }
}

int64_t ParticleEmitter::CountBy(double time) const {
    if (time < delay) {
        return 0;
    }
    const double running = loop ? time - delay : std::min<double>(time - delay, duration);
    // Each round of a loop opens with a burst. With no delay, a duration of 2, a burst of 5 and a
    // rate of 10, time 3 gives 2 * 5 + 30 = 40.
    const int64_t bursts = loop ? static_cast<int64_t>(running / duration) + 1 : 1;
    return bursts * burst + static_cast<int64_t>(running * rate);
}

float ParticleEmitter::Reach() const {
    const auto largest = [](Span span) { return std::max(std::abs(span.x), std::abs(span.y)); };
    const float longest = largest(life);
    float growth = 1;
    for (const Curve::Key& key : scaleOverLife.Keys()) {
        growth = std::max(growth, key.value);
    }
    // Adds up the farthest that each part can carry a particle, as if all pointed the same way.
    // Drag is left out, since it only shortens the way.
    const float start = Length(offset) + Length(area) / 2 + radius;
    return start + largest(speed) * longest + Length(gravity) * longest * longest / 2 + largest(size) * growth;
}

Particle ParticleEmitter::Spawn(Random& random) const {
    const auto pick = [&](Span span) { return random.Range(span.x, span.y); };
    const float angle = (direction + spread * random.Range(-0.5f, 0.5f)) * radiansPerDegree;
    const Vector2 heading(std::cos(angle), std::sin(angle));
    const Vector2 withinArea{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    // The initialisers run in this order, so moving a random pick changes what a given seed
    // yields.
    return {.life = pick(life),
            .position = offset + area * withinArea + heading * radius,
            .velocity = heading * pick(speed),
            .size = pick(size),
            .rotation = pick(rotation),
            .spin = pick(spin),
            .color = colors[random.Range(0, colors.Count())],
            .spriteIndex = random.Range(0, sprites.Count())};
}

void ParticleEmitter::Draw(const Particle& particle, float age, const Affine& placement, DrawList& list) const {
    const float share = age / particle.life;
    // Drag makes the speed fade exponentially, and this is the time that would cover the same way
    // at full speed: with a drag of 2, an age of 1 counts as 0.43, and no age reaches 0.5.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vector2 position = particle.position + particle.velocity * coasted + gravity * (age * age / 2);

    const Sprite& sprite = *sprites[particle.spriteIndex];
    // The size is the width, and the height keeps the sprite's proportions: 32 by 64 at size 16
    // becomes 16 by 32.
    const Vector2 extent = sprite.Size() * (particle.size * scaleOverLife.Evaluate(share) / sprite.Size().x);
    Color color = particle.color * colorOverLife.ColorAt(share, Color::White());
    color.a *= alphaOverLife.Evaluate(share);

    list.SetTransform(placement * Affine::Of(position, particle.rotation + particle.spin * age, {1, 1}));
    list.AddSprite(sprite, Rect::Around({}, extent), color);
}

} // namespace ostrel
