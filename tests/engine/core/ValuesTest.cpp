/*
 * Pins down the value types that the rest of the engine leans on: formatting, conversion between
 * kinds of value, dates, the ordered containers, sorting and UTF-8. The cases sit at the edges
 * where a plain implementation goes wrong, such as rounding at a half, the ends of the integer
 * range, changes during a walk and damaged bytes. Each test stands alone and needs no running
 * application.
 */
#include "engine/core/OrderedSet.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

// Furious follows Cross and is 5, and Hungry is 16. So Mood(7) has no name and formats as its
// number, and "Cross, Hungry" parses to 4 + 16 = 20.
OSTREL_ENUM(Mood, Calm, Cross = 4, Furious, Hungry = 1 << 4);

TEST(Format, FillsPlaceholders) {
    const struct {
        const char* pattern;
        Value value;
        const char* expected;
    } cases[] = {
        {"{{{0}}}", true, "{True}"},
        {"{0}", Mood::Furious, "Furious"},
        {"{0}", Mood(7), "7"},
        {"[{0}]", nullptr, "[]"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", UINT64_MAX, "18446744073709551615"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3, "0.3333333"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N}", 999.995f, "1,000.00"},
        {"{0:N0}", 2.5, "3"},
        {"{0:F2}", 1.005f, "1.01"},
        {"{0:F2}", 0.006, "0.01"},
        {"{0:F1}", -0.004, "0.0"},
        {"{0:P0}", 0.256f, "26%"},
        {"{0:D2}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:#}", 0, ""},
        {"{0:#,0.#}", 1234.04, "1,234"},
        {"{0:X8}", -2, "FFFFFFFE"},
        {"{0,4}|{0,-3}|", 5, "   5|5  |"},
        {"{0:hh\\:mm\\:ss}", TimeSpan::FromSeconds(-90061.9), "01:01:01"},
        {"{0:hh\\:mm\\:ss}", TimeSpan::Max(), "02:48:05"},
        {"{0:dd/MM/yy}", DateTime::Of(2024, 2, 29), "29/02/24"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        // The second argument is named by no pattern, so this also shows that a surplus argument
        // is ignored.
        EXPECT_EQ(Format(pattern, value, "unused"), expected) << pattern;
    }
    for (const char* malformed : {"{1}", "{0", "}", "{x}", "{-1}"}) {
        EXPECT_THROW(Format(malformed, 1), FormatError) << malformed;
    }
}

TEST(Value, ConvertsAsBindingsNeed) {
    EXPECT_EQ(Value(2.5f).As<int>(), 2);
    // A half goes to the even neighbour: 2.5 gives 2 above and 3.5 gives 4 here. Format differs,
    // as 2.5 with N0 gives 3.
    EXPECT_EQ(Value(3.5).As<int>(), 4);
    EXPECT_EQ(Value(" -12 ").As<int>(), -12);
    // A double cannot hold this number exactly, so the conversion must not pass through one.
    EXPECT_EQ(Value(INT64_MAX - 1).As<int64_t>(), INT64_MAX - 1);
    EXPECT_EQ(Value(5).As<Mood>(), Mood::Furious);
    EXPECT_EQ(Value("Cross, Hungry").As<Mood>(), Mood(20));
    EXPECT_EQ(Value("#f00").As<Color>(), Color(1, 0, 0));
    EXPECT_EQ(Value().As<int>(), 0);
    EXPECT_EQ(Value().As<OptionalString>(), std::nullopt);
    EXPECT_EQ(Box(List<int>{1, 2}).As<List<std::string>>(), (List<std::string>{"1", "2"}));

    // One more than the largest int, which is refused and not wrapped.
    EXPECT_THROW(Value(int64_t{1} << 31).As<int>(), FormatError);
    EXPECT_THROW(Value(NAN).As<int>(), FormatError);
    EXPECT_THROW(Value("12 monkeys").As<int>(), FormatError);
    EXPECT_THROW(Value(1).As<Ref<Object>>(), FormatError);
}

TEST(Dates, MarkersSurviveArithmeticAndText) {
    // Max and Min act as markers: adding to the one or taking from the other stays put and does
    // not overflow.
    EXPECT_EQ(DateTime::Max() + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(DateTime::Min() - TimeSpan::FromDays(1), DateTime::Min());
    EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Parse("9999-12-31T23:59:59.9999999")->Ticks(), DateTime::MaxTicks);
    // The offset is taken off to reach UTC: 01:30 less two hours is 23:30 of the day before, the
    // 29th in a leap year.
    EXPECT_EQ(DateTime::Parse("2024-03-01T01:30:00.25+02:00")->ToString(), "2024-02-29T23:30:00.25Z");
    EXPECT_EQ(DateTime::Of(2024, 3, 3).Weekday(), DayOfWeek::Sunday);
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5")->ToString(), "-1.02:03:04.5000000");
    for (const char* malformed :
         {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01x", "99999999999999999999-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(malformed)) << malformed;
    }
}

TEST(Dictionary, WalksInInsertionOrderAndReusesTheLastFreedSlot) {
    OrderedSet<std::string> set{"a", "b", "c", "d"};
    set.Remove("a");
    set.Remove("c");
    // Removing "a" and then "c" frees slots 0 and 2. "x" takes slot 2, freed last, "b" is already
    // there, "y" takes slot 0, and "z" goes to the end.
    set.AddRange(List<std::string>{"x", "b", "y", "z"});
    EXPECT_THAT(set.ToList(), ElementsAre("y", "b", "x", "d", "z"));
}

TEST(Dictionary, MayChangeDuringAWalk) {
    Dictionary<int, int> table{{0, 0}, {-1, 0}};
    for (auto& [key, value] : table) {
        table.Remove(-1);
        if (key < 500) {
            table.Add(key + 1, 0);
        }
        // Written after the Add, so the reference must survive the table growing under the walk.
        // Keys 0 to 500 are reached; dropping the 250 odd ones leaves 251.
        value = key * 2;
    }
    table.RemoveWhere([](int key, int) { return key % 2 == 1; });
    EXPECT_EQ(table.Count(), 251);
    EXPECT_EQ(table.At(500), 1000);
    EXPECT_FALSE(table.Contains(499));
}

TEST(List, SortsStablyEvenUnderAnInconsistentOrder) {
    List<int> numbers{31, 12, 35, 10, 22, 33, 11};
    numbers.SortBy([](int number) { return number / 10; });
    EXPECT_THAT(numbers, ElementsAre(12, 10, 11, 22, 31, 35, 33));
    // An order that puts every number before every other is no valid order. The result is
    // unspecified, but no element may be lost or doubled and no access may leave the list.
    numbers.Sort([](int, int) { return true; });
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(12, 10, 11, 22, 31, 35, 33));
    EXPECT_THROW(numbers[7], ArgumentError);
}

TEST(Strings, Utf8RoundTripsAndSurvivesDamage) {
    EXPECT_EQ(DecodeUtf8("aé，🦁"), U"aé，🦁");
    EXPECT_EQ(EncodeUtf8(U"aé，🦁"), "aé，🦁");
    // A stray continuation byte and a sequence cut short become one replacement character each.
    // The literal is split because "\x80a" would be read as a single longer hex escape.
    EXPECT_EQ(DecodeUtf8("\x80"
                         "a\xE4\xB8"),
              U"\uFFFDa\uFFFD");
}

} // namespace
} // namespace ostrel
