/*
 * Reads and writes shader values as data and copies materials, so that one user's changes can be
 * kept apart from another's.
 */
#include "engine/render/Material.h"

#include "engine/core/Reflect.h"

namespace ostrel {

void ShaderValue::ReadFrom(const Json& json, ReadContext& context) {
    if (json.IsText()) {
        Color color;
        ReadPlain(color, json);
        *this = color;
    } else if (json.IsArray()) {
        List<float> given;
        ReadData(given, json, context);
        if (given.size() > numbers.size()) {
            throw DataError("expected at most four numbers");
        }
        // A shorter array replaces only the leading numbers: [5, 6] leaves the third and fourth as
        // they were.
        std::ranges::copy(given, numbers.begin());
    } else {
        ReadPlain(numbers[0], json);
    }
}

void ShaderValue::WriteTo(DataWriter& writer) const {
    WriteData(List<float>(numbers.begin(), numbers.end()), writer);
}

OSTREL_REFLECT(Material) {
    OSTREL_FIELDS(shader, values, look, addsColor);
}

// Copies field by field, so a new field of the material must be added here too.
Ref<Material> Material::Copy() const {
    const auto copy = New<Material>(shader);
    copy->values = values;
    copy->look = look;
    copy->addsColor = addsColor;
    return copy;
}

} // namespace ostrel
