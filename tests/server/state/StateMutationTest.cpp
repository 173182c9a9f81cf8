/*
 * Feeds damaged save files and damaged pushes to the readers and counts how many are taken and how
 * many refused. Each pass makes a fresh random Player, Inventory and State, writes them out, and
 * derives many damaged copies from the sound originals, so damage does not pile up. The two
 * counters live in the fixture and are balanced against the requested rounds at the end.
 */
#include "server/state/RandomDocuments.h"
#include "server/state/SaveFixture.h"
#include "support/Damage.h"

namespace ostrel {
namespace {

/// Damages save files and pushes. Each must be taken or refused in order; the sanitizers watch the rest.
class StateMutation : public SaveFixture {
protected:
    /// Gives each kind of document its share of the rounds.
    void Mutate(int rounds, auto mutate) {
        const int roundsPerSample = 50;
        // A pass handles 50 + 100 + 100 = 250 copies, so rounds has to be a multiple of 250 for
        // the sum below to come out: 3000 rounds are 12 passes.
        for (int done = 0; done < rounds && !HasFailure(); done += 5 * roundsPerSample) {
            mutate(*Sample<Player>(), roundsPerSample, std::type_identity<PlayerMessage>());
            mutate(*Sample<Inventory>(), 2 * roundsPerSample, std::type_identity<InventoryMessage>());
            mutate(*Sample<State>(), 2 * roundsPerSample, std::type_identity<StateMessage>());
            RunFrames(); // Frees the records that were read.
        }
        EXPECT_EQ(taken + refused, rounds);
        // More than a twentieth must go each way, over 150 of 3000, or the damage is too harsh or
        // too mild to exercise both outcomes.
        EXPECT_GT(taken, rounds / 20);
        EXPECT_GT(refused, rounds / 20);
    }

    void MutateFiles(int rounds) {
        Open();
        const AesCipher cipher = EncryptionService::Instance()->Codec();
        Mutate(rounds, [&]<class Document>(Document& document, int count, auto) {
            const std::string json = JsonExtension::ToJson(document, SaveHelper::SaveOptions);
            for (int i = 0; i < count; ++i) {
                LoadDamaged<Document>(json, cipher);
            }
        });
    }

    void MutatePushes(int rounds) {
        Mutate(rounds, [&]<class Mirror>(auto& document, int count, std::type_identity<Mirror>) {
            const BitBuffer first = document.GetMessageBuffer();
            changes.Change(document);
            const BitBuffer second = document.GetMessageBuffer();
            for (int i = 0; i < count; ++i) {
                const Ref<Mirror> mirror = New<Mirror>();
                // Odd copies read the sound first push and then the damaged second one, so the
                // damage meets a mirror that has been filled already; even copies meet a new one.
                if (i % 2 == 1) {
                    // Reading takes a buffer it may change, and first has to stay whole for the
                    // later copies.
                    BitBuffer sound = first;
                    mirror->Deserialize(sound);
                }
                ReadDamaged(i % 2 == 1 ? second : first, *mirror);
            }
        });
    }

private:
    template <class Document>
    Ref<Document> Sample() {
        const auto document = New<Document>();
        changes.Change(*document);
        return document;
    }

    std::string Damaged(std::string_view text) { return std::string(AsText(DamagedBytes(AsBytes(text), random))); }

    /// Most damage to a text is mere bad syntax; this gets past the parser.
    std::string WithHostileValue(std::string json) {
        // Among these, 2147483648 is one more than a 32-bit int holds, 1e39 is too large for a
        // float and 1e999 for a double, and the date's offset pushes it past the year 9999 in UTC.
        static const List<std::string> values = {"null",
                                                 "\"\"",
                                                 "[]",
                                                 "{}",
                                                 "[null]",
                                                 "true",
                                                 "-1",
                                                 "NaN",
                                                 "1e39",
                                                 "1e999",
                                                 "2147483648",
                                                 "18446744073709551615",
                                                 "\"Claimed,7\"",
                                                 "\"9999-12-31T23:59:59.9999999-14:00\"",
                                                 "{\"1\":null}"};
        // Starts at a random place and takes the next name. In {"a":5,"b":6}, searched from 0,
        // start is 5 and end is 6, so the text may become {"a":-1,"b":6}. A search from behind the
        // last name finds none and leaves the text as it is.
        const size_t name = json.find("\":", random.Range(0, static_cast<int>(json.size())));
        if (name != json.npos) {
            const size_t start = name + 2;
            // An object is cut at its first closing brace and an array at its first comma, so a
            // nested value can leave broken syntax behind.
            const size_t end = json[start] == '{' ? json.find('}', start) + 1 : json.find_first_of(",}", start);
            json.replace(start, end - start, values[random.Range(0, values.Count())]);
        }
        return json;
    }

    /// Whoever has the game has the key, so a file with the right code is not trusted either.
    template <class Document>
    void LoadDamaged(const std::string& json, const AesCipher& cipher) {
        // Kind 0 harms the sealed file and kind 1 the text before sealing. Kinds 2 and 3 both swap
        // in a hostile value, which gives that case about half the draws.
        const int kind = random.Range(0, 4);
        const std::string text = kind == 0 ? json : kind == 1 ? Damaged(json) : WithHostileValue(json);
        const std::string sealed = SaveHelper::Seal(text, cipher);
        const std::string contents = kind == 0 ? Damaged(sealed) : sealed;
        std::filesystem::remove(dataFolder / "Damaged.json"); // Overwriting makes some file systems wait for the disk.
        Put("Damaged.json", contents);

        const Ref<Document> document = SaveHelper::Load<Document>(dataFolder / "Damaged.json", cipher);
        // A refusal has to log an error, and a successful load must log none.
        ASSERT_EQ(TakeErrors().IsEmpty(), static_cast<bool>(document)) << text;
        ++(document ? taken : refused);
        if (document) {
            ASSERT_EQ(contents, sealed) << "An altered file passed its check";
            ASSERT_NO_THROW(document->GetMessageBuffer()) << text;
            ASSERT_NO_THROW(SaveHelper::Parse<Document>(JsonExtension::ToJson(document, SaveHelper::SaveOptions)))
                << "What loads must survive its next save: " << text;
        }
    }

    // Only ArgumentError counts as a refusal; another exception escapes and fails the test. A
    // refused mirror may be half read, so the caller makes a new one for each push.
    void ReadDamaged(const BitBuffer& push, IMessage& mirror) {
        BitBuffer damaged(DamagedBytes(push.Data(), random));
        try {
            mirror.Deserialize(damaged);
            ++taken;
        } catch (const ArgumentError&) {
            ++refused;
        }
    }

    // The seeds are fixed, so a run repeats its cases. One more draw anywhere shifts all the cases
    // after it.
    Random random{7};
    RandomChanges changes{8};
    int taken = 0;
    int refused = 0;
};

TEST_F(StateMutation, DamagedFilesAreLoadedOrRefused) {
    MutateFiles(3000);
}

TEST_F(StateMutation, DamagedPushesAreReadOrRefused) {
    MutatePushes(5000);
}

// These two take minutes, and mean most under the sanitizers. Run them with --gtest_also_run_disabled_tests.

TEST_F(StateMutation, DISABLED_AMillionFiles) {
    MutateFiles(1'000'000);
}

TEST_F(StateMutation, DISABLED_AMillionPushes) {
    MutatePushes(1'000'000);
}

} // namespace
} // namespace ostrel
