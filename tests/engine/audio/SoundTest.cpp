/*
 * Checks sound by listening to what the mixer gives out. A tone of known pitch is made in memory
 * and played by a SoundSource, and the mix is read back through a loopback device and measured for
 * loudness and pitch. Without a device only the source's state and time are checked, against a
 * clock that is skipped forward. The loopback has to be opened before the source is made, as a
 * source may start playing at once.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace ostrel {

namespace {

/// 400 Hz, for a second or as many as given.
std::string ToneFile(int seconds = 1) {
    constexpr int rate = 8000;
    // The length is given because the header contains zero bytes, at the first of which a plain
    // literal would end.
    std::string bytes("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data", 40);
    const auto dataSize = static_cast<uint32_t>(rate * seconds * sizeof(int16_t));
    bytes.append(reinterpret_cast<const char*>(&dataSize), sizeof(dataSize));
    for (int i = 0; i < rate * seconds; ++i) {
        // A cycle takes 8000 / 400 = 20 samples, so a whole number of seconds ends exactly where a
        // cycle does. A loop therefore has no click or jump of its own that could be mistaken for
        // a gap.
        const auto sample = static_cast<int16_t>(16000 * std::sin(2 * pi * 400 * static_cast<float>(i) / rate));
        bytes.append(reinterpret_cast<const char*>(&sample), sizeof(sample));
    }
    return bytes;
}

class SoundTest : public EngineTest {
protected:
    struct Heard {
        float left = 0;
        float right = 0;
        int hertz = 0;
    };

    static Ref<SoundSource> MakeSource(std::string_view fields = "", int seconds = 1) {
        Resources::Instance().Provide("Tone", ToneFile(seconds), ".wav");
        // The fields are pasted in as further JSON members after the sound's name, so they have to
        // be written as such.
        Resources::Instance().Provide("Speaker", R"({"SoundSource": {"sound": "Tone", )" + std::string(fields) + "}}");
        return Resources::Instance().Load<SceneObject>("Speaker")->Instantiate()->Find<SoundSource>();
    }

    /// The peaks and the tone of a tenth of a second, once the last change has settled.
    static Heard Listen() {
        Mixer::Instance().ReadMix(0.1f);
        return Hear(Mixer::Instance().ReadMix(0.1f));
    }

    /// The peaks and the tone of a tenth of a second of the mix.
    static Heard Hear(std::span<const float> mix) {
        Heard heard;
        // Left and right samples alternate, and the loop starts at the second pair to have one
        // before it. Each rise through zero on the left counts as 10 hertz, which is right only
        // for a tenth of a second: 40 rises make 400.
        for (size_t i = 2; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, mix[i]);
            heard.right = std::max(heard.right, mix[i + 1]);
            heard.hertz += mix[i - 2] < 0 && mix[i] >= 0 ? 10 : 0;
        }
        return heard;
    }
};

TEST_F(SoundTest, WithoutADeviceASourceKeepsStateAndTime) {
    const auto source = MakeSource();
    source->Play();
    Skip(TimeSpan::FromSeconds(0.25));
    source->Pause();
    Skip(TimeSpan::FromSeconds(5));
    EXPECT_FALSE(source->IsPlaying());
    source->SetPitch(2);
    source->SetMute(true);
    source->Resume();
    Skip(TimeSpan::FromSeconds(0.25));
    // The pause does not count and muting does not stop the clock: 0.25 at normal pitch and 0.25
    // at double make 0.75.
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    Mixer::Instance().SetPaused(true);
    Skip(TimeSpan::FromSeconds(5));
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    source->SetIgnoresPause(true);
    // Ignoring the pause, the source moves on by 0.5 to 1.25, past the end of its one second, and
    // stops.
    Skip(TimeSpan::FromSeconds(0.25));
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetTime(0.5f);
    source->Play();
    // At double pitch this is 20.25 seconds of sound, from 0.5 to 20.75, which is 0.75 in the last
    // round.
    Skip(TimeSpan::FromSeconds(10.125));
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    // Playing what already plays starts it over, while the earlier call on a stopped source kept
    // the time that was set.
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    source->Node().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, TheMixFollowsVolumePitchPlaceAndPause) {
    Mixer::Instance().OpenLoopback();
    const auto source = MakeSource(R"("loop": true, "playOnEnable": true, "fullDistance": 2, "silentDistance": 10)");
    const Heard full = Listen();
    EXPECT_GT(full.left, 0.2);
    EXPECT_NEAR(full.hertz, 400, 10);

    source->SetVolume(0.5f);
    source->SetPitch(0.5f);
    const Heard low = Listen();
    EXPECT_NEAR(low.left, full.left / 2, 0.01);
    EXPECT_NEAR(low.hertz, 200, 10);

    const auto ear = SceneObject::Create("Ear");
    ear->Add<SoundListener>();
    // The source is 6 to the right of the ear, between full and silent distance. The 10 in depth
    // must not count, as the whole way would be over 11 and nothing would be heard.
    ear->SetPosition({-6, 0, -10});
    RunFrames();
    const Heard aside = Listen();
    EXPECT_LT(aside.right, low.right * 0.8);
    EXPECT_GT(aside.right, aside.left * 1.3);

    Mixer::Instance().SetPaused(true);
    EXPECT_LT(Listen().right, 1e-3);
    Mixer::Instance().SetPaused(false);
    EXPECT_NEAR(Listen().right, aside.right, 0.01);
}

TEST_F(SoundTest, ALongSoundIsReadAsItPlaysWithoutAGapAlsoWhereItLoops) {
    Mixer::Instance().OpenLoopback();
    // One second more than what is kept in memory, so the sound has to be streamed.
    const int seconds = static_cast<int>(Sound::LongestKept) + 1;
    const auto source = MakeSource(R"("loop": true, "playOnEnable": true)", seconds);
    EXPECT_TRUE(source->GetSound()->IsStreamed());
    EXPECT_TRUE(source->GetSound()->Samples().empty());
    EXPECT_FLOAT_EQ(source->GetSound()->Length(), seconds);

    // Past the end and round again, far beyond what is queued at a time.
    const std::vector<float> mix = Mixer::Instance().ReadMix(seconds + 2.0f);
    // Counted in floats, two to a frame, hence start / 2 in the messages is the frame.
    const size_t tenth = 2 * SoundDevice::LoopbackRate / 10;
    for (size_t start = 0; start + tenth <= mix.size(); start += tenth) {
        const Heard heard = Hear(std::span(mix).subspan(start, tenth));
        EXPECT_GT(heard.left, 0.2) << "at " << start / 2;
        EXPECT_NEAR(heard.hertz, 400, 20) << "at " << start / 2;
    }

    // Without the loop it ends where the recording does, also after going on from elsewhere.
    source->SetLoop(false);
    // Stopped first, because playing a running source would go back to the beginning and not to
    // the time set here. From half a second before the end, reading 0.1 and then 0.5 passes it.
    source->Stop();
    source->SetTime(seconds - 0.5f);
    source->Play();
    EXPECT_NEAR(Hear(Mixer::Instance().ReadMix(0.1f)).hertz, 400, 20);
    Mixer::Instance().ReadMix(0.5f);
    EXPECT_LT(Listen().left, 1e-3);
}

TEST_F(SoundTest, EveryShippedSoundLoads) {
    const List<std::string> paths = Resources::Instance().ListFiles("Audio", ".wav");
    EXPECT_FALSE(paths.IsEmpty());
    for (const std::string& path : paths) {
        EXPECT_GT(Resources::Instance().Load<Sound>(path)->Length(), 0) << path;
    }
}

TEST_F(SoundTest, DamagedFilesAreRefused) {
    const std::string whole = ToneFile();
    // Cut off after the first word, cut off within the header, and complete but for one changed
    // byte. Reading the bytes directly throws, where a faulty rig or graph gives an empty result.
    for (const std::string& bytes :
         {std::string("RIFF"), whole.substr(0, 30), std::string(whole).replace(22, 1, "\7")}) {
        EXPECT_THROW(Sound::FromWav(bytes), DataError);
    }
}

} // namespace

} // namespace ostrel
