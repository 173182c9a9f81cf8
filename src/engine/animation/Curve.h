#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace ostrel {

class DataWriter;
class Json;
class ReadContext;

/// A number that changes with time. Before its first key and after its last it stands still.
/// In a file it is one number, or keys: `[[0, 1], [0.2, 1.3, "BackOut"], [0.5, 1]]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How this key is reached from the one before.
        Ease ease = Ease::Smooth;
    };

    Curve() = default;
    Curve(List<Key> keys);
    static Curve Constant(float value) { return List<Key>{{0, value}}; }
    /// A straight line over the times 0 to 1.
    static Curve Line(float from, float to) { return List<Key>{{0, from}, {1, to, Ease::Linear}}; }

    const List<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.IsEmpty(); }
    /// The time of the last key.
    float Length() const { return keys.IsEmpty() ? 0 : keys.Last().time; }
    /// 0 where there are no keys.
    float Evaluate(float time) const;

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;

private:
    float SlopeAt(int index) const;

    List<Key> keys;
};

/// Up to four numbers that share their keys: a number, a vector or a colour that changes with time.
/// In a file it is written as a `Curve`, with `[x, y]` or a colour in place of each number.
class VectorCurve {
public:
    /// How many numbers it has; 0 when it has no keys.
    int Width() const { return parts.Count(); }
    const Curve& Part(int index) const { return parts[index]; }
    float Length() const { return parts.IsEmpty() ? 0 : parts.First().Length(); }

    /// A single number stands for both x and y. Without keys these two give `fallback`.
    Vector2 VectorAt(float time, Vector2 fallback) const;
    Color ColorAt(float time, Color fallback) const;

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;

private:
    List<Curve> parts;
};

/// A key as it stands in a file, before its value is understood. It points into the document.
struct WrittenKey {
    float time;
    const Json* value;
    Ease ease;
};

/// Takes a list of `[time, value]` or `[time, value, ease]`, or a lone value as the only key.
List<WrittenKey> ReadKeys(const Json& json);

} // namespace ostrel
