/*
 * Checks the small helpers, from logging, calendar days, random picks and ciphers to JSON and
 * BSON, mainly at their edges: midnight, halves, full filters and damaged bytes. Animal and the
 * types derived from it are the data for the serialising tests, where a tree goes through each
 * format and its JSON text is compared at the end, so that one comparison covers every reflected
 * field. Tests of pure functions do without the engine fixture.
 */
#include "framework/collections/BitArraySlim.h"
#include "framework/logging/EngineLogger.h"
#include "framework/utility/ArrayExtention.h"
#include "framework/utility/FileUtility.h"
#include "framework/utility/HashUtility.h"
#include "framework/utility/MathExtension.h"
#include "framework/utility/MathUtility.h"
#include "framework/utility/ObjectWrapper.h"
#include "framework/utility/SceneObjectUtility.h"
#include "framework/utility/TimeUtility.h"
#include "framework/utility/XTEA.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, LoggersShareALevelAndAFilter) {
    const EngineLogger bag("Zoo.Inventory");
    const EngineLogger shop("Zoo.Shop");
    bag.Warn("quiet");
    bag.Error("a|{0}", 1);
    // The settings are shared, so they also reach loggers that were built before. By default the
    // warning above was dropped and the error let through.
    EngineLogger::Settings::Instance().logLevel = LogLevel::Warn;
    EngineLogger::Settings::Instance().typeFilter = "Inventory";
    bag.Warn("loud");
    shop.Fatal("filtered");
    // The filter looks for its text in the logger's name, so even a fatal message from the shop is
    // left out.
    EXPECT_THAT(TakeErrors(), ElementsAre("Error|Zoo.Inventory|a|1"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Warn|Zoo.Inventory|loud"));
}

TEST_F(UtilityTest, DaysArePeriodsCountedInUtc) {
    using namespace TimeUtility;
    const DateTime monday = DateTime::Of(2026, 3, 2);
    const TimeSpan second = TimeSpan::FromSeconds(1);
    // Midnight belongs to the day it begins: the last second before the next midnight is the same
    // day, the second before this one is not.
    EXPECT_TRUE(IsSameDay(monday, monday + OneDay() - second));
    EXPECT_FALSE(IsSameDay(monday, monday - second));
    EXPECT_TRUE(IsNextDay(monday - second, monday));
    // Counts midnights passed and not full days: the span is one second over 24 hours but touches
    // two midnights.
    EXPECT_EQ(DaysSpan(monday - second, monday + OneDay()), 2);
    EXPECT_EQ(CeilToMidNight(monday), monday);
    // Rounds up, so one second past Monday's midnight already means the Monday a week later.
    EXPECT_EQ(CeilToDayOfWeek(monday + second, DayOfWeek::Monday), DateTime::Of(2026, 3, 9));
    // A day can have any length. At one hour each, minute 61 falls into the next period.
    SetOneDay(TimeSpan::FromHours(1));
    EXPECT_TRUE(IsNextDay(monday, monday + TimeSpan::FromMinutes(61)));
}

TEST_F(UtilityTest, TheAgeOfAMailRoundsHalvesToEven) {
    // 90 and 150 seconds are 1.5 and 2.5 minutes, and both round to 2. The unit is chosen before
    // rounding, so 3599 seconds show 60 minutes and not 1 hour. A mail from the future gets a text
    // whose placeholder stays unfilled, and from three days on the date is shown.
    const std::pair<int, const char*> cases[] = {{-5, "136:{0}"},      {90, "1:2"},   {150, "1:2"},
                                                 {3599, "1:60"},       {3600, "3:1"}, {200'000, "2:2"},
                                                 {259'200, "27/02/26"}};
    for (const auto& [seconds, expected] : cases) {
        const DateTime sent = clock.Now() - TimeSpan::FromSeconds(seconds);
        // The doubled braces leave a {0} in the text that is looked up, which the call then fills
        // with the number.
        EXPECT_EQ(TimeUtility::ToMailSendTime(sent, [](int id) { return Format("{0}:{{0}}", id); }), expected);
    }
}

TEST_F(UtilityTest, RandomPicksEndAndDoNotRepeat) {
    const List<int> three{1, 2, 3};
    EXPECT_THAT(*ArrayExtention::RandomListObject(three, 3, false), testing::UnorderedElementsAre(1, 2, 3));
    // Without repeats there are not enough items, so the result is empty instead of shorter.
    EXPECT_FALSE(ArrayExtention::RandomListObject(three, 4, false));
    EXPECT_EQ(ArrayExtention::GetRandomFilterValue(three, List<int>{1, 3}), 2);
    // When the filter excludes everything, an item is picked as if there were no filter.
    EXPECT_TRUE(three.Contains(ArrayExtention::GetRandomFilterValue(three, three)));
    // Works in both directions: what only the first list has, then what only the second has.
    EXPECT_THAT(ArrayExtention::Diff(three, {2, 4}), ElementsAre(1, 3, 4));
    EXPECT_NE(MathExtension::GetRandomInstanceID(), MathExtension::GetRandomInstanceID());
}

TEST(Math, EdgesBelongWhereTheyShould) {
    EXPECT_EQ(MathExtension::Get2Pow(1024), 10);
    // This value also has a single bit set, but a negative number counts as no power of two.
    EXPECT_EQ(MathExtension::Get2Pow(INT32_MIN), -1);
    // The point lies exactly on the long side, where x + y = 2, and an edge belongs to the
    // triangle.
    EXPECT_TRUE(MathUtility::CheckPointInTriangle({1, 1, 0}, {}, {2, 0, 0}, {0, 2, 0}));
    EXPECT_FALSE(MathUtility::CheckPointInTriangle({1.1f, 1, 0}, {}, {2, 0, 0}, {0, 2, 0}));

    BitArraySlim bits(33);
    bits.Set(32, true);
    // Bit 32 is the first beyond a 32-bit word; it must not wrap round to bit 0.
    EXPECT_TRUE(bits.Get(32) && !bits.Get(0));
    EXPECT_THROW(BitArraySlim(32).Get(32), ArgumentError);
}

TEST(Ciphers, MatchPublishedVectors) {
    // Works on 32-bit words directly, so the cipher is checked apart from text, length and
    // padding.
    EXPECT_EQ(XteaEncipher({0x41424344, 0x45464748}, {0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}),
              (XteaBlock{0x497DF3D0, 0x72612CB5}));
    EXPECT_TRUE(HashUtility::VerifyMD5Hash("", "D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(Ciphers, XteaRoundTripsAndRefusesDamage) {
    for (const std::string text : {"", "four", "five!"}) {
        const Bytes secret = XTEA::Encrypt(text, "a key of 17 bytes");
        // Four bytes of length go in front of the text and the sum is filled up to blocks of 8:
        // four needs 4 + 4 = 8, five! needs 9 and so takes 16.
        EXPECT_EQ(secret.size(), text.size() > 4 ? 16u : 8u);
        EXPECT_EQ(XTEA::Decrypt(secret, "a key of 17 bytes"), text);
        // The keys differ in their last byte only, beyond the 16 that XTEA itself takes, so the
        // whole key has to count.
        EXPECT_THROW(XTEA::Decrypt(secret, "a key of 17 byteS"), ArgumentError);
    }
    // Not a multiple of the block size of 8.
    EXPECT_THROW(XTEA::Decrypt(Bytes(12), "key"), ArgumentError);
    EXPECT_THROW(XTEA::Decrypt(Bytes(), "key"), ArgumentError);
    for (uint8_t fill = 0; fill < 16; ++fill) { // About half of these decipher to a negative length.
        EXPECT_THROW(XTEA::Decrypt(Bytes(8, fill), "key"), ArgumentError);
    }
}

OSTREL_ENUM(Diet, Seeds, Meat);

struct Animal : Object {
    OSTREL_OBJECT(Animal, Object)
    int64_t id = 0;
    Diet diet = Diet::Seeds;
    OptionalString nickname;
    float weight = 2;
    DateTime due = DateTime::Max();
    Dictionary<int64_t, Ref<Animal>> young;
};

// The order here is the order of the members in the written JSON.
OSTREL_REFLECT(Animal) {
    OSTREL_FIELDS(id, diet, nickname, weight, due, young);
}

struct Lion : Animal {
    OSTREL_OBJECT(Lion, Animal)
};

// Lets a text ask for this type by name. Types derived from Animal do not get this by themselves,
// as Griffin shows.
OSTREL_REFLECT(Lion) {
    type.AllowTypeName();
}

struct Griffin : Animal {
    OSTREL_OBJECT(Griffin, Animal)
};

OSTREL_REFLECT(Griffin) {}

TEST_F(UtilityTest, ObjectsRoundTripExactlyThroughJsonAndBson) {
    using namespace JsonExtension;
    // The id is 2^53 + 1, which a double cannot hold, so it has to stay an integer all the way.
    // The unknown mane is skipped, and a null for young leaves an empty dictionary.
    const auto animal = FromJson<Ref<Animal>>(R"({"id": 9007199254740993, "diet": "Meat", "weight": 0.1, "mane": 1,
                                                  "young": {"7": {"nickname": ""}, "3": {"young": null}}})");
    const std::string rest = R"("due":"9999-12-31T23:59:59.9999999","young":{)";
    // The enum is written as a number though it was read by name, the keys 7 and 3 keep their
    // order of arrival, and an empty nickname stays different from a missing one.
    const std::string expected = R"({"id":9007199254740993,"diet":1,"nickname":null,"weight":0.1,)" + rest +
                                 R"("7":{"id":0,"diet":0,"nickname":"","weight":2.0,)" + rest + "}}," +
                                 R"("3":{"id":0,"diet":0,"nickname":null,"weight":2.0,)" + rest + "}}}}";
    EXPECT_EQ(ToJson(animal), expected);
    EXPECT_EQ(ToJson(Clone(animal)), expected);
    EXPECT_EQ(ToJson(FromBson<Ref<Animal>>(ToBson(animal))), expected);
    EXPECT_EQ(ToJson(FromBsonDictionary<decltype(animal->young)>(ToBsonDictionary(animal->young))),
              ToJson(animal->young));

    const Path file = dataFolder / "new" / "folder" / "Animal.json";
    FileUtility::SaveToJson(animal, file);
    // Files use the names of enum values and spaced members, unlike ToJson; reading accepts both
    // forms.
    EXPECT_THAT(*ReadFile(file), HasSubstr("\"diet\": \"Meat\""));
    EXPECT_EQ(ToJson(FileUtility::LoadFromJson<Ref<Animal>>(file)), expected);

    // A folder's own files come before those of the folders in it, and what the list holds already stays once.
    const Path top = dataFolder / "new";
    WriteFileAtomically(top / "Top.json", "{}");
    WriteFileAtomically(top / "Zed.json", "{}");
    List<Path> files{top / "Top.json"};
    FileUtility::GetFileListFromDirectory(top, files);
    EXPECT_THAT(files, ElementsAre(top / "Top.json", top / "Zed.json", file));
}

TEST_F(UtilityTest, BsonHasThePublishedLayoutAndRefusesDamage) {
    const Bytes list = JsonExtension::ToBson(List<int>{5});
    EXPECT_EQ(ToHex(list), "0c0000001030000500000000");
    EXPECT_THAT(JsonExtension::FromBsonCollection<List<int>>(list), ElementsAre(5));
    // Cuts the document at each length from 0 to 11 of its 12 bytes, and none of these may pass as
    // complete.
    for (size_t length = 0; length < list.size(); ++length) {
        EXPECT_THROW(ParseBson(ByteView(list).first(length)), DataError);
    }
    Bytes overrun = list;
    overrun[4] = 0x12; // Claims eight bytes where there are four.
    EXPECT_THROW(ParseBson(overrun), DataError);
}

TEST_F(UtilityTest, ATextCanNameOnlyTypesThatAllowIt) {
    using namespace JsonExtension;
    // Held as an Animal, so that only the written type name can bring the Lion back.
    const Ref<Animal> lion = New<Lion>();
    EXPECT_TRUE(Cast<Lion>(FromJsonWithTypeName<Ref<Animal>>(ToJsonWithTypeName(lion))));
    // The plain reader pays no heed to the type name and builds what the caller asked for.
    EXPECT_FALSE(Cast<Lion>(FromJson<Ref<Animal>>(ToJsonWithTypeName(lion))));
    // Griffin fits the requested type but does not allow its name, and Nobody is not a known type
    // at all.
    for (const char* name : {"Griffin", "SceneObject", "Nobody"}) {
        EXPECT_THROW(FromJsonWithTypeName<Ref<Animal>>(Format(R"({{"$type": "{0}"}})", name)), DataError) << name;
    }
    // Allowing its name is not enough: Lion must also fit the requested type, and it is no
    // Griffin.
    EXPECT_THROW(FromJsonWithTypeName<Ref<Griffin>>(R"({"$type": "Lion"})"), DataError);
}

} // namespace
} // namespace ostrel
