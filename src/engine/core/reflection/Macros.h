#pragma once

// The lists that fill a type's table. They stand in the body of `OSTREL_REFLECT`, where `type` is the builder.

/// Members that files fill and copies carry over, each under its own name.
#define OSTREL_FIELDS(...) OSTREL_FOR_EACH(OSTREL_ONE_FIELD, __VA_ARGS__)
/// Properties with a getter `Name()`, or public data members.
#define OSTREL_READ_ONLY(...) OSTREL_FOR_EACH(OSTREL_ONE_READ_ONLY, __VA_ARGS__)
/// Properties with `Name()` and `SetName()`.
#define OSTREL_READ_WRITE(...) OSTREL_FOR_EACH(OSTREL_ONE_READ_WRITE, __VA_ARGS__)
/// Properties with `SetName()` alone, as the targets of bindings often are.
#define OSTREL_WRITE_ONLY(...) OSTREL_FOR_EACH(OSTREL_ONE_WRITE_ONLY, __VA_ARGS__)

/// Lists the fields of a plain struct, inside it: `OSTREL_STRUCT(value, targets)`.
#define OSTREL_STRUCT(...)                                                                                             \
    using IsDescribedStruct = void;                                                                                    \
    template <class Builder>                                                                                           \
    static void Describe(Builder& type) {                                                                              \
        using Self = typename Builder::Described;                                                                      \
        OSTREL_FIELDS(__VA_ARGS__);                                                                                    \
    }

#define OSTREL_ONE_FIELD(name) type.Field(#name, &Self::name);
#define OSTREL_ONE_READ_ONLY(name) type.Property(#name, &Self::name);
#define OSTREL_ONE_READ_WRITE(name) type.Property(#name, &Self::name, &Self::Set##name);
#define OSTREL_ONE_WRITE_ONLY(name) type.WriteOnlyProperty(#name, &Self::Set##name);

/// Applies `macro` to each of up to 86 arguments.
#define OSTREL_FOR_EACH(macro, ...) __VA_OPT__(OSTREL_RESCAN_64(OSTREL_FOR_EACH_STEP(macro, __VA_ARGS__)))
/// The same for up to 22, which is quicker to compile.
#define OSTREL_FOR_FEW(macro, ...) OSTREL_RESCAN_16(OSTREL_FOR_EACH_STEP(macro, __VA_ARGS__))
#define OSTREL_FOR_EACH_STEP(macro, first, ...)                                                                        \
    macro(first) __VA_OPT__(OSTREL_FOR_EACH_AGAIN OSTREL_PARENTHESES(macro, __VA_ARGS__))
#define OSTREL_FOR_EACH_AGAIN() OSTREL_FOR_EACH_STEP
#define OSTREL_PARENTHESES ()
#define OSTREL_RESCAN_64(...) OSTREL_RESCAN_16(OSTREL_RESCAN_16(OSTREL_RESCAN_16(OSTREL_RESCAN_16(__VA_ARGS__))))
#define OSTREL_RESCAN_16(...) OSTREL_RESCAN_4(OSTREL_RESCAN_4(OSTREL_RESCAN_4(OSTREL_RESCAN_4(__VA_ARGS__))))
#define OSTREL_RESCAN_4(...) OSTREL_RESCAN(OSTREL_RESCAN(OSTREL_RESCAN(OSTREL_RESCAN(__VA_ARGS__))))
#define OSTREL_RESCAN(...) __VA_ARGS__

#define OSTREL_JOIN(a, b) OSTREL_JOIN_EXPANDED(a, b)
#define OSTREL_JOIN_EXPANDED(a, b) a##b
