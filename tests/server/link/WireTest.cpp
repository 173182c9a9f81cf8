/*
 * Checks the exact bytes that values and whole messages take on the wire, and which input is
 * refused. Single values are written to a BitBuffer, then compared with fixed hex or read back;
 * whole messages pass through two MessageCodec objects with equal keys, one encoding and one
 * decoding in place. Reading uses up a buffer, so the tables of cases copy theirs first. The
 * expected hex is the format: code that changes it no longer understands a peer with the former
 * bytes.
 */
#include "LinkTest.h"
#include "server/link/MessageCodes.h"
#include "server/link/Messages.h"
#include "server/link/network/MessageCodec.h"
#include "server/link/online/AccountMessage.h"

namespace ostrel {

namespace {

using NetBufferExtension::Read;
using testing::ThrowsMessage;

struct Parcel : Object {
    OSTREL_OBJECT(Parcel, Object)
    std::string text;
};

OSTREL_REFLECT(Parcel) {
    OSTREL_FIELDS(text);
    // Lets an ObjectWrapper bring a Parcel back by its type name; MalformedValuesAreRefused shows
    // the refusal of a class that is not offered.
    type.AllowTypeName();
}

Ref<Parcel> ParcelOf(std::string text) {
    const auto parcel = New<Parcel>();
    parcel->text = std::move(text);
    return parcel;
}

// Reads the value back after a single bit and demands that no bits are left over. A reader that
// takes fewer bits than its writer gave would spoil the next field of a message.
template <class T>
T RoundTrip(const T& value) {
    BitBuffer buffer = Written(true, value); // The leading bit takes everything off the byte boundary.
    Read<bool>(buffer);
    const T copy = Read<T>(buffer);
    EXPECT_EQ(buffer.RemainingBits(), 0);
    return copy;
}

using Wire = EngineTest;

TEST_F(Wire, CodesAreTheChecksumsOfTheirNames) {
    EXPECT_EQ(MessageCode("123456789"), 0xBB3D);
    EXPECT_EQ(int(ServerServiceMsgType::MergeEntity), 64441);
    EXPECT_EQ(int(ServerServiceMsgType::SendDebugSystemMail), 42672);
    // A request and a reply share 2606 here, so a code says nothing until it is known which enum
    // it belongs to.
    EXPECT_EQ(int(ServerServiceMsgType::SetBubblePos), 2606);
    EXPECT_EQ(int(ClientServiceMsgType::ReplyAccelerateHumanTask), 2606);
    EXPECT_EQ(int(ServerNetworkServiceMsgType::StartLadderTournament), 13395);
    EXPECT_EQ(int(ClientNetworkServiceMsgType::PushSystemEvent), 58754);
    EXPECT_EQ(int(ServerNetworkAdminServiceMsgType::AdminRPC1), 62343);

    OrderedSet<int> requestCodes;
#define OSTREL_MESSAGE(Name, ...) EXPECT_TRUE(requestCodes.Add(int(ServerServiceMsgType::Name))) << #Name;
#include "server/link/Requests.inc"
}

TEST_F(Wire, ValuesHaveTheirFixedForms) {
    // Numbers are little-endian and bits fill a byte from the lowest up: true and then 1 give 1 +
    // 2 = 03. A string's length comes in groups of seven bits, so 200 is c8 01; an absent string
    // and an empty one are both 00. An object is a 16-bit count and a BSON document that repeats
    // its size: Vec2PosInt takes 4 + 7 + 7 + 1 = 19 bytes, hence 13 twice. A null reference is a
    // count of 0, an empty set a document of five bytes.
    const std::pair<BitBuffer, std::string> cases[] = {
        {Written(true, 1), "03 00000000"},
        {Written(uint16_t(0x1234), int16_t(-2), 1.0f), "3412 feff 0000803f"},
        {Written(OptionalString(), "", "abc"), "00 00 03616263"},
        {Written(std::string(200, 'w')), "c801" + std::string(400, '7')},
        {Written(AdCategory::AdHeart, TimeSpan(-1)), "02000000 ffffffffffffffff"},
        {Written(DateTime(1), DateTime(1, DateTimeKind::Utc)), "0100000000000000 0100000000000040"},
        {Written(Ref<Parcel>(), CellSet()), "0000 0500 0500000000"},
        {Written(Vec2PosInt(3, -2)), "1300 13000000 10 7800 03000000 10 7900 feffffff 00"},
        {Written(IdSet{5, 7}), "1b00 1b000000 12 3000 0500000000000000 12 3100 0700000000000000 00"},
        {Written(Reward(ItemType::Currency, "G", 9)),
         "2d00 2d000000 10 416d6f756e7400 09000000 10 4974656d5479706500 01000000 02 4974656d494400 02000000 4700 00"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(ToHex(written.Data()), ReplaceAll(expected, " ", ""));
    }
}

TEST_F(Wire, ValuesSurviveOffTheByteBoundary) {
    EXPECT_EQ(RoundTrip(INT64_MIN), INT64_MIN);
    EXPECT_EQ(RoundTrip(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(RoundTrip(std::string(300, 'x') + "é"), std::string(300, 'x') + "é");
    EXPECT_EQ(RoundTrip(OptionalString()), "");
    EXPECT_EQ(RoundTrip(DateTime::Max()), DateTime::Max());
    EXPECT_EQ(RoundTrip(Vec3Pos(0.1f, -2, 3e9f)), Vec3Pos(0.1f, -2, 3e9f));
    EXPECT_THAT(*RoundTrip(IdSet{INT64_MAX, 5}), ElementsAre(INT64_MAX, 5));
    EXPECT_FALSE(RoundTrip(Ref<Parcel>()));
    EXPECT_EQ(RoundTrip(ObjectWrapper{INT64_MAX}).value, Value(INT64_MAX));
    EXPECT_EQ(RoundTrip(ObjectWrapper{ParcelOf("hay")}).value.As<Ref<Parcel>>()->text, "hay");
}

TEST_F(Wire, ALocalDateTravelsAsItsInstant) {
    const char* zone = std::getenv("TZ");
    const OptionalString zoneBefore = zone ? OptionalString(zone) : std::nullopt;
    // POSIX counts offsets westwards, so EAST-8 is eight hours ahead of UTC, and noon there is
    // 04:00 UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();

    const DateTime noon = DateTime::Of(2026, 3, 1, 12).WithKind(DateTimeKind::Local);
    EXPECT_EQ(Written(noon).Read<uint64_t>(), uint64_t(DateTime::Of(2026, 3, 1, 4).Ticks()) | uint64_t(1) << 63);
    // Eight hours ahead of UTC, Min stands for an instant before the first tick, yet it must come
    // back unchanged.
    for (const DateTime date : {noon, DateTime::Min(), DateTime::Max()}) {
        const DateTime copy = RoundTrip(date.WithKind(DateTimeKind::Local));
        EXPECT_EQ(copy, date);
        EXPECT_EQ(copy.Kind(), DateTimeKind::Local);
    }
    // The byte b0 sets bit 63, the mark of a local date, and leaves more ticks than Max has. A
    // local date is cut to Max, whereas one without a kind is refused in
    // MalformedValuesAreRefused.
    BitBuffer tooLate = FromHex("00000000000000b0");
    EXPECT_EQ(Read<DateTime>(tooLate), DateTime::Max());

    // The zone belongs to the whole process and would otherwise carry over into later tests.
    zoneBefore ? setenv("TZ", zoneBefore->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(Wire, AnObjectMustFitItsLength) {
    // The count before an object has 16 bits, so the document may take 65535 bytes; what an empty
    // Parcel needs is subtracted, and the rest is text.
    const size_t longestText = UINT16_MAX - JsonExtension::ToBson(ParcelOf("")).size();
    EXPECT_EQ(RoundTrip(ParcelOf(std::string(longestText, 'x')))->text.size(), longestText);

    BitBuffer buffer;
    EXPECT_THAT([&] { NetBufferExtension::Write(buffer, ParcelOf(std::string(longestText + 1, 'x'))); },
                ThrowsMessage<ArgumentError>("Object exceed max size"));
    EXPECT_EQ(buffer.LengthBits(), 0);
}

TEST_F(Wire, MalformedValuesAreRefused) {
    BitBuffer nested;
    NetBufferExtension::WriteBson(nested,
                                  JsonExtension::ToBson(ParseJson(std::string(65, '[') + std::string(65, ']'))));

    // A count goes on while bit 7 is set: 808080808000 runs past a fifth byte, and the fifth byte
    // of ffffffff10 adds 16 * 2^28 = 2^32. In 0500 0600000000 a document of six bytes claims to
    // lie in an object of five, and the text of length 7f would leave its document of 14.
    const std::tuple<const char*, BitBuffer, std::function<void(BitBuffer&)>> cases[] = {
        {"a short number", FromHex("010203"), Read<int>},
        {"a count of six bytes", FromHex("808080808000"), Read<std::string>},
        {"a count above 32 bits", FromHex("ffffffff10"), Read<std::string>},
        {"a key that is cut off", FromHex("0561"), NetBufferExtension::ReadBoxedObject<std::string>},
        {"a key of no simple type", Written(Vec2PosInt()), NetBufferExtension::ReadBoxedObject<Vec2PosInt>},
        {"a date after the last", Written(DateTime::MaxTicks + 1), Read<DateTime>},
        {"an absent cell", FromHex("0000"), Read<Vec2PosInt>},
        {"an object past the end", FromHex("ffff 0500000000"), Read<Vec2PosInt>},
        {"a document past its object", FromHex("0500 0600000000"), Read<Vec2PosInt>},
        {"no terminator", FromHex("0500 0500000001"), Read<Vec2PosInt>},
        {"a text past its document", FromHex("0e00 0e000000 02 7a00 7f000000 6100 00"), Read<Vec2PosInt>},
        {"a text for a number", FromHex("0e00 0e000000 02 7800 02000000 6100 00"), Read<Vec2PosInt>},
        {"too deep a nesting", nested, Read<Vec2PosInt>},
        {"a class that is not offered", Written("SceneObject, Ostrel", "{}"), Read<ObjectWrapper>},
    };
    for (auto [what, buffer, read] : cases) {
        EXPECT_THROW(read(buffer), ArgumentError) << what;
    }

    // The count is 4294967295 with two bytes behind it. ReadString answers nullopt instead of
    // throwing and uses up the rest, so no later read can take those bytes for a field.
    BitBuffer cutOff = FromHex("ffffffff0f 6162");
    EXPECT_EQ(cutOff.ReadString(), std::nullopt);
    EXPECT_EQ(cutOff.RemainingBits(), 0);
}

TEST_F(Wire, AnAccountSendsOnlyWhatChanged) {
    const auto account = New<AccountMessage>();
    account->SetDirtyFlags(0);
    account->SetUsername("Jo");
    BitBuffer delta;
    NetBufferExtension::WriteMessage(delta, *account);
    EXPECT_EQ(ToHex(delta.Data()), "02024a6f");
}

class Codec : public EngineTest {
protected:
    Codec() {
        sender.SetEncryptionKey("testkey");
        receiver.SetEncryptionKey("testkey");
    }

    MessageCodec sender{nullptr};
    MessageCodec receiver{nullptr};
};

TEST_F(Codec, PadsWithZerosAndMatchesAnotherImplementationOfTheCipher) {
    BitBuffer message = FromHex("010203 ffffffffff");
    // Cuts the message to three bytes with ff bytes set behind its end. The cipher's block of
    // eight must be filled with zeros instead, or the result would depend on what the buffer held
    // before. After the block come the length, 18000000 for 24 bits, and the flag 02 for
    // encryption.
    message.SetLengthBytes(3);
    sender.EncodeMessage(message);
    EXPECT_EQ(ToHex(message.Data()), "5e0442cbb0dc306b1800000002");
}

TEST_F(Codec, CompressesOnlyWhatGetsShorterAndFitsTheHeader) {
    const ControlFlag both = ControlFlag::Compression | ControlFlag::Encryption;
    // The compressed form announces its plain length in 16 bits, so 65535 bytes are the most it
    // can carry; 65536 go out uncompressed, however well they would shrink.
    const std::pair<BitBuffer, ControlFlag> cases[] = {
        {BitBuffer(), ControlFlag::Encryption},
        {Written(true, 1), ControlFlag::Encryption},
        {BitBuffer(Bytes(1000, 0)), both},
        {BitBuffer(Bytes(65535, 7)), both},
        {BitBuffer(Bytes(65536, 7)), ControlFlag::Encryption},
    };
    for (const auto& [body, flags] : cases) {
        SCOPED_TRACE(body.LengthBits());
        BitBuffer message = body;
        sender.EncodeMessage(message);
        receiver.DecodeMessage(message);
        EXPECT_EQ(sender.EncodedFlag(), flags);
        EXPECT_EQ(receiver.DecodedFlag(), flags);
        // For true and 1 this is 33 bits: the exact length returns, not that of the padded block.
        EXPECT_EQ(message.RemainingBits(), body.LengthBits());
        EXPECT_TRUE(std::ranges::equal(message.Data(), body.Data()));
    }
}

TEST_F(Codec, TakesPlainMessagesAndRefusesMalformedOnes) {
    for (const char* hex : {"6162 00", "0200 206162 01"}) {
        BitBuffer message = FromHex(hex);
        receiver.DecodeMessage(message);
        EXPECT_EQ(AsText(message.Data()), "ab");
    }

    // Seven bytes are no whole cipher block, and 41000000 asks for 65 bits where 64 exist. In the
    // last case 1a means one literal and a match of 10 + 4 bytes at distance 9, when a single byte
    // has been put out. With five more literals the total would be the announced 20, so checking
    // the length alone would not catch it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "too short"},
        {"000000 02", "too short"},
        {"11223344556677 08000000 02", "Decryption failed"},
        {"1122334455667788 41000000 02", "Decryption failed"},
        {"1122334455667788 ffffffff 02", "Decryption failed"},
        {"02 01", "Decompression failed"},
        {"0300 206162 01", "Decompression failed"},                 // One byte more is announced.
        {"0100 206162 01", "Decompression failed"},                 // One byte less.
        {"0500 506162 01", "Decompression failed"},                 // The block ends early.
        {"1400 1a61 0900 506162636465 01", "Decompression failed"}, // It refers to bytes before its output.
    };
    for (const auto& [hex, error] : cases) {
        BitBuffer message = FromHex(hex);
        EXPECT_THAT([&] { receiver.DecodeMessage(message); }, ThrowsMessage<ArgumentError>(HasSubstr(error))) << hex;
    }
}

} // namespace

} // namespace ostrel
