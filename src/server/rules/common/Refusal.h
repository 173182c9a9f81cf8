#pragma once

#include "server/link/Results.h"

#include <exception>

// A rule states what it requires, and only then changes anything. The first requirement that fails ends it:
//
//     const InventoryResult result = Attempt([&] {
//         const auto pan = RequireRecord(inventory->PanTileMapItems().Get(id));
//         Require(IsDue(pan->NextDoneTime()));
//         ...
//     });

namespace ostrel {

/// Carries a result code from a `Require` to its `Attempt`.
struct Refusal final : std::exception {
    explicit Refusal(InventoryResult result) : result(result) {}
    const char* what() const noexcept override { return "A rule was refused outside a request"; }

    InventoryResult result;
};

/// Hands back what it was given, unless that is false or null.
template <class T>
T Require(T value, InventoryResult otherwise = InventoryResult::Fail) {
    if (!value) {
        throw Refusal(otherwise);
    }
    return value;
}

template <class T>
T RequireRecord(T record) {
    return Require(std::move(record), InventoryResult::InvalidInstanceID);
}

template <class T>
T RequireRow(T row) {
    return Require(std::move(row), InventoryResult::InvalidItemID);
}

template <class Rule>
InventoryResult Attempt(Rule rule) {
    try {
        rule();
        return InventoryResult::Success;
    } catch (const Refusal& refusal) {
        return refusal.result;
    }
}

/// For the requests that answer in the codes of the state document.
template <class Rule>
GameStateResult AttemptOnState(Rule rule) {
    switch (Attempt(rule)) {
    case InventoryResult::Success:
        return GameStateResult::Success;
    case InventoryResult::InvalidItemID:
        return GameStateResult::InvalidItemID;
    case InventoryResult::InvalidInstanceID:
        return GameStateResult::InvalidInstanceID;
    default:
        return GameStateResult::Failed;
    }
}

} // namespace ostrel
