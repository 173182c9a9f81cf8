#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace ostrel {

class DrawList;

/// All that is decided about a particle at its birth. Its looks at any age follow from this.
struct Particle {
    /// In its effect's time.
    double birthTime;
    float life;
    Vector2 position;
    Vector2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
    int spriteIndex;
    /// Where the effect stood in the world.
    Vector3 birthPlace;
};

/// One kind of particle and when it is let out, in pixels, seconds and degrees. See docs/animation.md.
class ParticleEmitter final : public Asset {
    OSTREL_OBJECT(ParticleEmitter, Asset)
public:
    /// How many particles have been let out by this time of the effect.
    int64_t CountBy(double time) const;
    bool IsSpentBy(double time) const { return !loop && time >= delay + duration; }
    int Capacity() const { return capacity; }
    /// Whether its particles stay behind when the effect moves on.
    bool Trails() const { return trails; }
    /// How far from the effect's origin a particle can show.
    float Reach() const;

    Particle Spawn(Random& random) const;
    /// `placement` leads from the effect's pixels to the world.
    void Draw(const Particle& particle, float age, const Affine& placement, DrawList& list) const;

private:
    /// A number, or [least, most] for a random one.
    using Span = Vector2;

    void Check() const;

    List<Ref<Sprite>> sprites;
    List<Color> colors{Color::White()};

    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    int capacity = 200;

    Vector2 offset;
    Vector2 area;
    float radius = 0;
    float direction = 90;
    float spread = 360;
    Span speed;
    Vector2 gravity;
    float drag = 0;
    bool trails = false;

    Span life{1, 1};
    Span size{16, 16};
    Span rotation;
    Span spin;
    Curve scaleOverLife = Curve::Constant(1);
    Curve alphaOverLife = List<Curve::Key>{{0.6f, 1}, {1, 0}};
    VectorCurve colorOverLife;
};

} // namespace ostrel
