/*
 * Checks the small value types of the game data: reward texts, amounts with letter units, columns
 * looked up by row, stepped prices and grid positions. The fixture sets a decimal comma for the
 * whole process and restores the classic locale afterwards, so every case also shows that numbers
 * are read and written with a point. Bad input is expected to give a warning, a default or an
 * exception, depending on the type.
 */
#include "framework/utility/JsonExtension.h"
#include "gamedata/DataLogger.h"
#include "gamedata/GameDataSet.h"
#include "gamedata/GoldNumberJsonConverter.h"
#include "gamedata/RewardText.h"
#include "support/EngineTest.h"

#include <clocale>

namespace ostrel {

namespace {

using JsonExtension::FromJson;
using namespace GoldNumberJsonConverter;

/// Runs with a decimal comma: in the C library too, where the system has a German locale.
struct DataValuesTest : EngineTest {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    DataValuesTest() {
        // The locale takes ownership of the facet. As it has no name, making it global leaves the
        // C library's locale alone, which is why setlocale follows; where the German locale is
        // absent, that call changes nothing.
        std::locale::global(std::locale(std::locale(), new DecimalComma));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        EngineLogger::Settings::Instance().logLevel = LogLevel::Warn;
    }
    // The classic locale has a name, so this resets the C library's locale as well.
    ~DataValuesTest() override { std::locale::global(std::locale::classic()); }
};

TEST_F(DataValuesTest, RewardTextsKeepTheirGoodEntries) {
    using enum RewardLineType;
    // Both ':' and '-' separate fields. The entry 1003 is dropped for its unreadable type without
    // a warning, whereas 1004 and abc are named below.
    EXPECT_THAT(RewardText::ParseWorldLevel("1001:1:5:2;1002-3-3-3;1003:2:2:x;1004:9;abc:1:2:0"),
                ElementsAre(WorldLvReward{1001, 1, 5, Feeder}, WorldLvReward{1002, 3, 3, Food}));
    // The ID is 2^53 + 1, which a double would round, so it has to be read as an integer. The type
    // is ignored here, and the empty entry after the last ';' gives the third warning.
    EXPECT_THAT(RewardText::ParseWeight("9007199254740993:2:2:x;"),
                ElementsAre(WorldLvReward{9007199254740993, 2, 2, Main}));
    EXPECT_THAT(RewardText::ParseRange(" gold :10:20;gold:ten:20"), ElementsAre(RangeReward{"gold", 10, 20}));
    EXPECT_THAT(RewardText::ParseRatio("seed:0.25;stone"), ElementsAre(FloatReward{"seed", 0.25f}));
    EXPECT_THAT(RewardText::ParseRange(""), ElementsAre());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("|1004 Data Not enough!"), HasSubstr("|abc Data Error!"),
                                            HasSubstr("| Data Not enough!"), HasSubstr("|gold Data Error!"),
                                            HasSubstr("|stone Data Not enough!")));
}

TEST_F(DataValuesTest, AmountsAreWrittenAndReadWithLetterUnits) {
    // The threshold decides when to divide by 1000: 1234567 is above 100000 and becomes 1,234.6A,
    // while 1500000 with a threshold of 1000 needs two steps to 1.5B. With both flags false, 12390
    // is cut to 12.3A, not rounded.
    const std::pair<std::string, const char*> written[] = {
        {ConvertNumberToString(99999, 100000), "99,999"},
        {ConvertNumberToString(1234567, 100000), "1,234.6A"},
        {ConvertNumberToString(1500000, 1000), "1.5B"},
        {ConvertNumberToString(12390, 1000, false, false), "12.3A"},
        {ConvertNumberToString(12345, 1000, true, false), "12A"},
        {ConvertNumberToString(999, 1000, false, false), "999.0"},
        {ConvertNumberToString(56789, 1000, false, true), "50.0A"},
        {ConvertNumberToStringShort(123456), "123A"},
        {ConvertNumberToStringShort(1234), "1.2A"},
        {ConvertNumberToStringShort(2e90), "2.0Z"},
    };
    for (const auto& [text, expected] : written) {
        EXPECT_EQ(text, expected);
    }
    // In 1E3 the E is the fifth unit, 1e15, and not an exponent; the digits around it join to 13.
    // Text without digits gives 0.
    const std::pair<const char*, double> read[] = {{"1.5B", 1.5e6}, {"250", 250}, {"1,234.5A", 1234500},
                                                   {"", 0},         {"abc", 0},   {"1E3", 13e15}};
    for (const auto& [text, expected] : read) {
        EXPECT_EQ(ConvertStringToNumber(text), expected) << text;
    }
}

TEST_F(DataValuesTest, ColumnsReadTheirRowsAndOtherwiseTheirDefault) {
    const auto list = FromJson<ListDataColumn<int>>(R"({"rowStart": 1, "valueList": [4, 6, 8], "defaultValue": 9})");
    // Three values from row 1 on cover rows 1 to 3, so rows 0 and 4 get the default.
    EXPECT_THAT((List{list.GetValue(0), list.GetValue(1), list.GetValue(3), list.GetValue(4)}),
                ElementsAre(9, 4, 8, 9));

    const auto runs = FromJson<DataColumn<float>>(
        R"({"entryList": [{"rowStart": 1, "rowEnd": 3, "value": 5.5}, {"rowStart": 3, "rowEnd": 6, "value": 7}]})");
    // Row 3 lies in both entries, as the end is included, and the first one wins. A row outside
    // them all throws, since this column has no default.
    EXPECT_EQ(runs.GetValue(3), 5.5f);
    EXPECT_THROW(runs.GetValue(7), InvalidOperationError);
    EXPECT_EQ(ObjectListDataColumn<std::string>().GetValue(1), "");

    const auto rising = FromJson<IntDataColumn>(R"({"entryList": [{"rowStart": 0, "rowEnd": 10, "endValue": 5},
        {"rowStart": 11, "rowEnd": 11, "startValue": 8, "endValue": 20}]})");
    // Row 5 gives 2.5 and row 7 gives 3.5, which become 2 and 4: halves go to the even number. An
    // entry of a single row has no slope and yields its start value.
    EXPECT_THAT((List{rising.GetValue(5), rising.GetValue(7), rising.GetValue(10), rising.GetValue(11)}),
                ElementsAre(2, 4, 5, 8));
}

TEST_F(DataValuesTest, SteppedPricesAddUpAndNeverWrap) {
    constexpr int most = std::numeric_limits<int>::max();
    const GradientDataColumn price{.entryList = {{0, 5, 10}, {5, 10, 20}}};
    // An entry's end is excluded: from 4 on, three pieces cost 10 + 20 + 20. Beyond the last entry
    // its price still holds, and a total too large for an int stops at the maximum.
    const int64_t totals[][3] = {{0, 3, 30}, {4, 3, 50}, {9, 3, 60}, {0, most, most}};
    for (const auto& [bought, count, total] : totals) {
        EXPECT_EQ(price.GetValue(bought, count), total) << bought << ' ' << count;
    }
    // A budget of 250 buys five pieces at 10 and ten at 20. A huge budget is first limited to the
    // largest int, hence most / 20.
    const int64_t counts[][3] = {{0, 35, 3},   {0, 50, 5}, {0, 90, 7},   {3, 0, 0},
                                 {12, 100, 5}, {5, 45, 2}, {0, 250, 15}, {12, int64_t{1} << 40, most / 20}};
    for (const auto& [bought, budget, count] : counts) {
        EXPECT_EQ(price.CalculateRowIndex(bought, budget), count) << bought << ' ' << budget;
    }
    EXPECT_EQ(GradientDataColumn().GetValue(0, 3), 0);
    EXPECT_EQ(GradientDataColumn().CalculateRowIndex(0, 50), 0);
    // A price of 0 must not lead to a division by it; the count is 0.
    EXPECT_EQ((GradientDataColumn{.entryList = {{0, 5, 0}}}.CalculateRowIndex(9, 50)), 0);
}

TEST_F(DataValuesTest, CellsWrapAndPointsAreExact) {
    EXPECT_THAT(Vec2PosIntEx::Around4PosInt({}),
                ElementsAre(Vec2PosInt(0, 1), Vec2PosInt(1, 0), Vec2PosInt(-1, 0), Vec2PosInt(0, -1)));
    // Fractions are cut towards zero: -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(Vec2PosInt(Vector2(1.9f, -1.9f)).ToString(), R"({"x":1,"y":-1})");
    // The sum has to wrap in a defined way, as overflow of a plain int is undefined in C++.
    EXPECT_EQ((Vec2PosInt(INT32_MAX, 0) + Vec2PosInt::Right).x, INT32_MIN);
    EXPECT_NE(Vec3Pos(0.1f, 0, 0), Vec3Pos(0.1000001f, 0, 0));
}

} // namespace

} // namespace ostrel
