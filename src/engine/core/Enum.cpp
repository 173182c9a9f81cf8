/*
 * Pairs the text of an enumeration's declaration with the values the compiler worked out, and then
 * searches that list in both directions, from value to name and from text to value.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace ostrel {

// Names and slots are matched by position and the text is split at each comma, so a member's value
// must not contain one.
void EnumInfo::Read(std::string_view declaration, std::span<const EnumSlot> slots) {
    int64_t next = 0;
    for (const EnumSlot& slot : slots) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        // "Calm, Cross = 4, Sad" gives 0, 4 and 5.
        const int64_t value = slot.given ? slot.value : next;
        members.Add({Trim(entry.substr(0, entry.find('='))), value});
        next = value + 1;
    }
}

std::string_view EnumInfo::NameOf(int64_t value) const {
    return members.FirstWhere([&](const Member& member) { return member.value == value; }).name;
}

std::string EnumInfo::ToString(int64_t value) const {
    const std::string_view found = NameOf(value);
    return found.empty() ? std::to_string(value) : std::string(found);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
    if (const size_t comma = text.find(','); comma != text.npos) {
        int64_t bits = 0;
        for (const std::string& piece : Split(text, ",")) {
            const std::optional<int64_t> value = Parse(piece);
            if (!value) {
                return std::nullopt;
            }
            // "1, 4" gives 5; one unreadable piece fails the whole text.
            bits |= *value;
        }
        return bits;
    }
    text = Trim(text);
    // Names must match in case; anything else is tried as a number.
    const int index = members.IndexWhere([&](const Member& member) { return member.name == text; });
    return index >= 0 ? members[index].value : ParseLong(text);
}

} // namespace ostrel
