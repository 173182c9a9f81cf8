/*
 * Feeds replies, whole and damaged, through the codec and the registered readers, and counts how
 * many reach their events. The constructor makes a sample for each entry in the two reply lists,
 * with its reader and its plain body, and subscribes a counter to its event. `Deliver` takes one
 * sample from body to wire to reader, and `Mutate` goes round the samples with random damage.
 * `RegisterHandlers` has to run before the samples are made, since each looks up its reader by
 * code.
 */
#include "LinkTest.h"
#include "server/link/ClientService.h"
#include "server/link/MessageCodes.h"
#include "server/link/network/MessageCodec.h"
#include "server/link/online/ClientNetworkService.h"
#include "support/Damage.h"

namespace ostrel {

namespace {

/// Writes an argument with something in it.
template <class T>
void WriteSample(BitBuffer& message) {
    const List<Reward> rewards{{ItemType::Currency, "Gold", 5}, {ItemType::Heart, "heart1", 2}};
    // A type that no branch below matches, such as a number or a flag, goes out as its zero value.
    T value{};
    if constexpr (std::same_as<T, BitBuffer>) {
        return; // What a push holds is its subscriber's business.
    } else {
        if constexpr (std::same_as<T, std::string>) {
            value = "SC_XiangJiao_L1";
        } else if constexpr (std::same_as<T, CellSet>) {
            value = {{1, 2}, {1, 3}, {1, 4}};
        } else if constexpr (std::same_as<T, IdSet>) {
            value = {11, 12, INT64_MAX};
        } else if constexpr (std::same_as<T, RewardList>) {
            value = rewards;
        } else if constexpr (AnyHandle<T>) {
            value = New<typename T::Target>();
            if constexpr (requires { value->Rewards; }) {
                value->Rewards = rewards;
            }
        }
        NetBufferExtension::Write(message, value);
    }
}

/// Damages every kind of reply, before or after it is encoded, and has it read as the network core would.
/// Each must be delivered or refused with an `ArgumentError`; the sanitizers watch the rest.
class MessageMutation : public EngineTest {
protected:
    MessageMutation() {
        ClientService& game = ClientService::Instance();
        game.RegisterHandlers();
#define OSTREL_MESSAGE(Name, ...) AddSample(game.Handlers(), MessageCode(#Name), game.Name##Event);
#include "server/link/Replies.inc"

        ClientNetworkService& online = ClientNetworkService::Instance();
        online.RegisterHandlers();
#define OSTREL_MESSAGE(Name, ...) AddSample(online.Handlers(), MessageCode(#Name), online.Name##Event);
#include "server/link/online/OnlineReplies.inc"
    }

    struct Sample {
        NetworkMessageDelegate reader;
        BitBuffer body;
    };

    template <class... Args>
    void AddSample(const NetworkMessageHandlers& readers, uint16_t code, Event<Args...>& event) {
        BitBuffer body = Written(code);
        (WriteSample<std::decay_t<Args>>(body), ...);
        samples.Add({readers.GetHandler(code), body});
        event.Add([this](Args...) { ++delivered; });
    }

    BitBuffer Damaged(const BitBuffer& message) {
        return BitBuffer(DamagedBytes(message.Data(), random));
    }

    void Deliver(const Sample& sample, bool damageBody, bool damageWire) {
        BitBuffer message = damageBody ? Damaged(sample.body) : sample.body;
        codec.EncodeMessage(message);
        if (damageWire) {
            message = Damaged(message);
        }
        codec.DecodeMessage(message);
        // The code is dropped unread, so damage to it cannot send the message to another reader.
        message.Read<uint16_t>();
        sample.reader(message);
    }

    void Mutate(int rounds) {
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            // A round damages the body or the wire, not both. A body damaged before encoding is
            // still properly encoded, so the damage gets as far as the readers.
            const bool damageWire = random.Range(0, 3) == 0;
            try {
                Deliver(samples[round % samples.Count()], !damageWire, damageWire);
            } catch (const ArgumentError&) {
                // An exception of another type is not caught here and fails the test.
                ++refused;
            }
            if (round % 1000 == 0) {
                RunFrames(); // Frees the records that were read.
            }
        }
        // A message that is neither delivered nor refused, or is delivered twice, upsets this sum.
        // The next two checks keep the test from passing idly: with 10'000 rounds, each outcome
        // must come up more than 1'000 times.
        EXPECT_EQ(delivered + refused, rounds);
        EXPECT_GT(delivered, rounds / 10);
        EXPECT_GT(refused, rounds / 10);
    }

    Random random{2024};
    MessageCodec codec{nullptr};
    List<Sample> samples;
    int delivered = 0;
};

TEST_F(MessageMutation, EveryUndamagedReplyReachesItsEvent) {
    for (const Sample& sample : samples) {
        Deliver(sample, false, false);
    }
    EXPECT_EQ(delivered, samples.Count());
}

TEST_F(MessageMutation, DamagedRepliesAreDeliveredOrRefused) {
    Mutate(10'000);
}

using LongMessageMutation = MessageMutation;

// The alias gives this test a suite name of its own, by which a filter can pick it or leave it
// out.
TEST_F(LongMessageMutation, AMillionDamagedReplies) {
    Mutate(1'000'000);
}

} // namespace

} // namespace ostrel
