/*
 * Translates between block flags and cell offsets, and steps from one block to the next in a ring
 * of nine. The bit number of a flag is its index in the offset table, so the two must keep the
 * same order.
 */
#include "client/tilemap/TileMapAround.h"

#include "client/tilemap/CustomProjectSettingConfig.h"

namespace ostrel::TileMapExtension {

namespace {

/// By the number of the block's bit.
constexpr std::array<Vec2PosInt, 9> offsets = {
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// `Right` is 8, so bit 3, which is the offset (1, 0). Zero, combined flags and bits past the table
// give none.
std::optional<size_t> BitOf(TileMapAroundBlock block) {
    const auto bits = static_cast<uint32_t>(block);
    const auto bit = static_cast<size_t>(std::countr_zero(bits));
    return std::has_single_bit(bits) && bit < offsets.size() ? std::optional(bit) : std::nullopt;
}

} // namespace

std::optional<Vec2PosInt> OffsetOf(TileMapAroundBlock block) {
    const std::optional<size_t> bit = BitOf(block);
    return bit ? std::optional(offsets[*bit]) : std::nullopt;
}

TileMapAroundBlock TileMapAroundNext(TileMapAroundBlock tileMapAround) {
    const std::optional<size_t> bit = BitOf(tileMapAround);
    if (!bit) {
        return TileMapAroundBlock::Center;
    }
    const TileMapAroundRotate direction = CustomProjectSetting::Config().tileMapAroundData.tileMapAroundDirection;
    // Going back is a step of 8 modulo 9, which never turns negative: `Up` (1) leads to `Center`
    // (0), and that to `Left_Up` (8).
    const size_t step = direction == TileMapAroundRotate::Clockwise ? 1 : offsets.size() - 1;
    return static_cast<TileMapAroundBlock>(1u << (*bit + step) % offsets.size());
}

} // namespace ostrel::TileMapExtension
