#pragma once

// The messages of the link are listed once, in the .inc files of this folder, each as
//
//     OSTREL_MESSAGE(SetEntityPos, (int64_t, instanceID), (Vec2PosInt, pos))
//
// Whoever needs something for every message defines OSTREL_MESSAGE and includes the list, which undefines it again.
// These turn a message's pairs into the piece of C++ that is wanted.

/// `int64_t instanceID, Vec2PosInt pos`
#define OSTREL_PARAMETERS(...) OSTREL_EACH_PAIR(OSTREL_PAIR_WHOLE, __VA_ARGS__)
/// `int64_t, Vec2PosInt`
#define OSTREL_PARAMETER_TYPES(...) OSTREL_EACH_PAIR(OSTREL_PAIR_TYPE, __VA_ARGS__)
/// `instanceID, pos`
#define OSTREL_ARGUMENTS(...) OSTREL_EACH_PAIR(OSTREL_PAIR_NAME, __VA_ARGS__)

#define OSTREL_PAIR_WHOLE(Type, name) Type name
#define OSTREL_PAIR_TYPE(Type, name) Type
#define OSTREL_PAIR_NAME(Type, name) name

// Spelt out for up to five pairs, which costs the preprocessor far less than OSTREL_FOR_EACH would.
#define OSTREL_EACH_PAIR(take, ...) __VA_OPT__(OSTREL_PAIRS_5(take, __VA_ARGS__))
#define OSTREL_PAIRS_5(take, pair, ...) take pair __VA_OPT__(, OSTREL_PAIRS_4(take, __VA_ARGS__))
#define OSTREL_PAIRS_4(take, pair, ...) take pair __VA_OPT__(, OSTREL_PAIRS_3(take, __VA_ARGS__))
#define OSTREL_PAIRS_3(take, pair, ...) take pair __VA_OPT__(, OSTREL_PAIRS_2(take, __VA_ARGS__))
#define OSTREL_PAIRS_2(take, pair, ...) take pair __VA_OPT__(, OSTREL_PAIRS_1(take, __VA_ARGS__))
#define OSTREL_PAIRS_1(take, pair) take pair
