#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace ostrel {

namespace {

/// One second of 400 Hz.
std::string ToneFile() {
    constexpr int rate = 8000;
    std::string bytes("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x80\x3e\0\0", 44);
    for (int i = 0; i < rate; ++i) {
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

    static Ref<SoundSource> MakeSource(std::string_view fields = "") {
        Resources::Instance().Provide("Tone", ToneFile(), ".wav");
        Resources::Instance().Provide("Speaker", R"({"SoundSource": {"sound": "Tone", )" + std::string(fields) + "}}");
        return Resources::Instance().Load<SceneObject>("Speaker")->Instantiate()->Find<SoundSource>();
    }

    /// The peaks and the tone of a tenth of a second, once the last change has settled.
    static Heard Listen() {
        Mixer::Instance().ReadMix(0.1f);
        const std::vector<float> mix = Mixer::Instance().ReadMix(0.1f);
        Heard heard;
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
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    Mixer::Instance().SetPaused(true);
    Skip(TimeSpan::FromSeconds(5));
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    source->SetIgnoresPause(true);
    Skip(TimeSpan::FromSeconds(0.25));
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetTime(0.5f);
    source->Play();
    Skip(TimeSpan::FromSeconds(10.125));
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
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

TEST_F(SoundTest, EveryShippedSoundLoads) {
    const List<std::string> paths = Resources::Instance().ListFiles("Audio", ".wav");
    EXPECT_FALSE(paths.IsEmpty());
    for (const std::string& path : paths) {
        EXPECT_GT(Resources::Instance().Load<Sound>(path)->Length(), 0) << path;
    }
}

TEST_F(SoundTest, DamagedFilesAreRefused) {
    const std::string whole = ToneFile();
    for (const std::string& bytes :
         {std::string("RIFF"), whole.substr(0, 30), std::string(whole).replace(22, 1, "\7")}) {
        EXPECT_THROW(Sound::FromWav(bytes), DataError);
    }
}

} // namespace

} // namespace ostrel
