/*
 * Turns the program's arguments into a CommandLine with the CLI11 library, which writes most
 * options straight into the fields. The size and the asset folders go to local variables first and
 * are converted after parsing. ParseScreenSize serves both as the check while parsing and as the
 * conversion afterwards, so the two accept the same sizes.
 */
#include "engine/platform/CommandLine.h"

#include "engine/core/Strings.h"
#include "engine/render/Screen.h"

#include <CLI/CLI.hpp>

namespace ostrel {

std::optional<Vector2> ParseScreenSize(std::string_view text) {
    constexpr int longestSide = 8192;
    const List<std::string> sides = Split(text, "x");
    const auto isSide = [](const std::string& side) {
        // Text that is no number becomes 0 and fails the range, so the return below can
        // dereference both numbers.
        const int pixels = ParseInt(side).value_or(0);
        return pixels > 0 && pixels <= longestSide;
    };
    if (sides.Count() != 2 || !sides.All(isSide)) {
        return std::nullopt;
    }
    return Vector2(*ParseInt(sides[0]), *ParseInt(sides[1]));
}

CommandLine CommandLine::Parse(int count, const char* const* arguments, const std::string& title,
                               const std::string& version) {
    CommandLine line;
    std::string size;
    std::vector<std::string> assetFolders;
    const auto checkSize = [](const std::string& text) { return ParseScreenSize(text) ? "" : "expected WxH"; };

    CLI::App parser(title);
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", title + ' ' + version);
    parser.add_option("--data-dir", line.dataFolder, "Keep the saves in this folder")->type_name("DIR");
    parser.add_option("--size", size, "The size of the window")->type_name("WxH")->check(checkSize);
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    parser.add_option("--scene", line.scene, "Open this scene in place of the game")->type_name("NAME");
    parser.add_option("--assets", assetFolders, "Look for assets here first")->type_name("DIR");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // Help and the version arrive as exceptions too: exit prints the answer and returns 0 for
        // them, and another code for a mistake.
        line.exitCode = parser.exit(error);
    }

    // Without --size there is no valid size here, and the default stands.
    line.size = ParseScreenSize(size).value_or(Screen::DefaultSize);
    line.extraAssetFolders = List<Path>(assetFolders.begin(), assetFolders.end());
    return line;
}

} // namespace ostrel
