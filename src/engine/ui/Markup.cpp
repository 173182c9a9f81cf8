/*
 * Turns text with tags into a list of characters, each with the colour in force, if any. Read cuts
 * the text at each opening bracket, ReadTag keeps a stack of colours or adds a quad, and AddText
 * gives the stack's top to what it adds. The characters are moved out at the end, so each text
 * needs a reader of its own.
 */
#include "engine/ui/Markup.h"

#include "engine/core/Strings.h"

namespace ostrel {

namespace {

class MarkupReader {
public:
    List<StyledCharacter> Read(std::string_view text) {
        for (size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
            AddText(text.substr(0, open));
            text.remove_prefix(open + 1);
            const size_t close = text.find('>');
            if (close != text.npos && ReadTag(ToLower(text.substr(0, close)))) {
                text.remove_prefix(close + 1);
            } else {
                // Only the bracket becomes text, and reading goes on right after it. So in "a < b
                // <color=red>" the first one stays as written and the colour tag is still found.
                AddText("<");
            }
        }
        AddText(text);
        return std::move(characters);
    }

    List<StyledCharacter> ReadPlain(std::string_view text) {
        AddText(text);
        return std::move(characters);
    }

private:
    static std::string Unquoted(std::string_view value) { return ReplaceAll(ReplaceAll(value, "\"", ""), "'", ""); }

    // Answers 0 when the size is missing or cannot be read. The value ends at a space or slash.
    static float QuadSize(std::string_view tag) {
        constexpr std::string_view key = " size=";
        const size_t start = tag.find(key);
        const std::string_view rest = start == tag.npos ? "" : tag.substr(start + key.size());
        return ParseFloat(Unquoted(rest.substr(0, rest.find_first_of(" /")))).value_or(0);
    }

    bool ReadTag(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag.starts_with(colorTag)) {
            const std::optional<Color> color = Color::Parse(Unquoted(tag.substr(colorTag.size())));
            // An unreadable colour repeats the current one, so that its closing tag has an entry
            // to take off.
            colors.Add(color ? color : colors.Last());
        } else if (tag == "/color") {
            // The first entry stays, so that a stray closing tag cannot empty the stack that
            // AddText reads from.
            if (colors.Count() > 1) {
                colors.TakeLast();
            }
        } else if (tag.starts_with("quad ") || tag == "quad/") {
            characters.Add({StyledCharacter::Quad, colors.Last(), QuadSize(tag)});
        } else {
            return false;
        }
        return true;
    }

    void AddText(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            characters.Add({code, colors.Last()});
        }
    }

    List<StyledCharacter> characters;
    List<std::optional<Color>> colors{std::nullopt};
};

} // namespace

List<StyledCharacter> ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

List<StyledCharacter> PlainCharacters(std::string_view text) {
    return MarkupReader().ReadPlain(text);
}

} // namespace ostrel
