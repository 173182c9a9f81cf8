/*
 * Reads, evaluates and writes numbers that change with time. `ReadKeys` splits the written form
 * into keys, `ReadNumbers` widens each value to a list, and `VectorCurve::ReadFrom` deals these
 * out to one `Curve` for each component. A plain `Curve` is read through the same path and takes
 * the first part. Evaluation finds the two keys around a time and eases between them, with slopes
 * added where the ease is smooth.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Format.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

constexpr int colorWidth = 4;

List<float> ReadNumbers(const Json& json) {
    if (json.IsText()) {
        Color color;
        ReadPlain(color, json);
        return {color.r, color.g, color.b, color.a};
    }
    if (!json.IsArray()) {
        return {static_cast<float>(json.AsReal())};
    }
    List<float> numbers;
    ReadContext context;
    ReadData(numbers, json, context);
    if (numbers.IsEmpty() || numbers.Count() > colorWidth) {
        throw DataError("expected 1 to 4 numbers");
    }
    return numbers;
}

void WriteKeys(std::span<const Curve> parts, DataWriter& writer) {
    writer.BeginArray();
    // The times and eases come from the first part alone, so the parts must have equally many keys
    // at the same times.
    for (int i = 0; !parts.empty() && i < parts.front().Keys().Count(); ++i) {
        const Curve::Key& key = parts.front().Keys()[i];
        List<float> numbers;
        for (const Curve& part : parts) {
            numbers.Add(part.Keys()[i].value);
        }
        writer.BeginArray();
        writer.Float(key.time);
        WriteData(numbers, writer);
        WriteData(key.ease, writer);
        writer.EndArray();
    }
    writer.EndArray();
}

} // namespace

List<WrittenKey> ReadKeys(const Json& json) {
    // A list counts as keys when its items are all lists: `[[0, 1], [1, 2]]` is two keys, while
    // `[1, 2]` is a single vector that holds from time 0.
    if (!json.IsArray() || !json.AsArray().All(&Json::IsArray)) {
        return {{0, &json, Ease::Smooth}};
    }
    List<WrittenKey> keys;
    ReadContext context;
    for (const Json& written : json.AsArray()) {
        const List<Json>& items = written.AsArray();
        if (items.Count() != 2 && items.Count() != 3) {
            throw DataError("a key is [time, value] or [time, value, ease]");
        }
        WrittenKey key{static_cast<float>(items[0].AsReal()), &items[1], Ease::Smooth};
        if (items.Count() == 3) {
            ReadData(key.ease, items[2], context);
        }
        // Equal times are let through and make a jump. With `[[0, 1], [1, 2], [1, 5]]` the value
        // nears 2 before time 1 and is 5 from then on.
        if (!keys.IsEmpty() && key.time < keys.Last().time) {
            throw DataError("the times of the keys go backwards");
        }
        keys.Add(key);
    }
    return keys;
}

Curve::Curve(List<Key> given) : keys(std::move(given)) {
    keys.SortBy([](const Key& key) { return key.time; });
}

float Curve::Evaluate(float time) const {
    // Since the next key is strictly later, `span` below is above 0, and of several keys at one
    // time the last counts. 0 means that the time is before the first key, and a negative index
    // that no key is later.
    const int next = keys.IndexWhere([&](const Key& key) { return key.time > time; });
    if (next <= 0) {
        return keys.IsEmpty() ? 0 : (next == 0 ? keys.First() : keys.Last()).value;
    }
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float value = LerpUnclamped(from.value, to.value, Eased(to.ease, t));
    // The slopes let a smooth curve run through its keys without stopping. With the values 0, 1, 2
    // at the times 0, 1, 2, the slopes at the first two keys are 0 and 1, and time 0.5 gives 0.5 -
    // 0.125 = 0.375.
    if (to.ease != Ease::Smooth) {
        return value;
    }
    // The two slope terms of a cubic Hermite spline; the smooth ease is the rest of it.
    return value + span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

/// The harmonic mean of the neighbouring slopes, and flat at a turn or an end, so that the curve never overshoots.
float Curve::SlopeAt(int index) const {
    if (index == 0 || index == keys.Count() - 1) {
        return 0;
    }
    const Key& before = keys[index - 1];
    const Key& key = keys[index];
    const Key& after = keys[index + 1];
    const float rise = key.value - before.value;
    const float nextRise = after.value - key.value;
    // This also keeps a rise of 0 out of the divisions below.
    if (rise * nextRise <= 0) {
        return 0;
    }
    // The smaller slope weighs more: rises of 1 and 3 over one second each give 2 / (1 + 1/3) =
    // 1.5, where the plain mean would be 2.
    return 2 / ((key.time - before.time) / rise + (after.time - key.time) / nextRise);
}

void Curve::ReadFrom(const Json& json, ReadContext& context) {
    VectorCurve read;
    read.ReadFrom(json, context);
    if (read.Width() > 1) {
        throw DataError("expected one number in each key");
    }
    *this = read.Width() == 0 ? Curve() : read.Part(0);
}

void Curve::WriteTo(DataWriter& writer) const {
    WriteKeys({this, 1}, writer);
}

Vector2 VectorCurve::VectorAt(float time, Vector2 fallback) const {
    if (parts.IsEmpty()) {
        return fallback;
    }
    const float x = parts[0].Evaluate(time);
    return {x, Width() > 1 ? parts[1].Evaluate(time) : x};
}

Color VectorCurve::ColorAt(float time, Color fallback) const {
    // One or two numbers make no colour and give the fallback too. Three leave the alpha at 1.
    if (Width() < colorWidth - 1) {
        return fallback;
    }
    const float alpha = Width() == colorWidth ? parts[3].Evaluate(time) : 1;
    return {parts[0].Evaluate(time), parts[1].Evaluate(time), parts[2].Evaluate(time), alpha};
}

void VectorCurve::ReadFrom(const Json& json, ReadContext&) {
    const List<WrittenKey> keys = ReadKeys(json);
    List<List<float>> values;
    int width = 0;
    for (const WrittenKey& key : keys) {
        values.Add(ReadNumbers(*key.value));
        width = std::max(width, values.Last().Count());
    }

    parts.Clear();
    for (int part = 0; part < width; ++part) {
        List<Curve::Key> partKeys;
        for (int i = 0; i < keys.Count(); ++i) {
            // A lone number fills all parts: in `[[0, 2], [1, [3, 4]]]` the first key is 2 in
            // both. Other widths must match the widest, so a colour written as text does not mix
            // with keys of three numbers.
            const bool standsForAll = values[i].Count() == 1;
            if (!standsForAll && values[i].Count() != width) {
                throw DataError(Format("expected {0} numbers in each key", width));
            }
            partKeys.Add({keys[i].time, values[i][standsForAll ? 0 : part], keys[i].ease});
        }
        parts.Add(std::move(partKeys));
    }
}

void VectorCurve::WriteTo(DataWriter& writer) const {
    WriteKeys({parts.begin(), parts.end()}, writer);
}

} // namespace ostrel
