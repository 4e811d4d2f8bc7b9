/*
 * Checks how clips are made from WAV data and from YAML recipes. WAV files are put together byte
 * by byte and compared sample by sample, while recipes are rendered and measured by the strength
 * of single frequencies in chosen stretches of time. The fixture writes each sound as content and
 * loads it through Resources, so the tests take the same path as a game does.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/samples.h"
#include "engine/core/content.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using namespace std::string_literals;

// Little-endian: byte i is the value shifted right by 8 * i bits, with the cast keeping the lowest
// eight.
std::string Bytes(std::size_t value, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// Four frames a second, with a chunk of odd size to step over.
std::string Wav(int encoding, int channels, int bits, const std::string& data) {
    // The "x" is the whole content of the odd chunk and the dot after it is the padding that RIFF
    // asks for, so that the next chunk begins at an even offset. The six dots in the format chunk
    // fill the byte rate and block size.
    return "RIFF....WAVEnote" + Bytes(1, 4) + "x.fmt " + Bytes(16, 4) + Bytes(encoding, 2) + Bytes(channels, 2) +
           Bytes(4, 4) + "......" + Bytes(bits, 2) + "data" + Bytes(data.size(), 4) + data;
}

/// The amplitude of one frequency in a stretch of a mono sound.
double Strength(const Samples& sound, double frequency, double from, double to) {
    double sine = 0, cosine = 0;
    for (int i = ToInt(from * sound.rate); i < ToInt(to * sound.rate); ++i) {
        sine += sound.values.at(i) * std::sin(2 * M_PI * frequency * i / sound.rate);
        cosine += sound.values.at(i) * std::cos(2 * M_PI * frequency * i / sound.rate);
    }
    return 2 * std::hypot(sine, cosine) / 32768 / ((to - from) * sound.rate);
}

class AudioClipTest : public EngineTest {
protected:
    Ref<AudioClip> Load(std::string_view extension, std::string_view contents) {
        // A new name for each call keeps the clips of one test apart. Numbering starts at 1 in
        // each test, which the message about clip1.wav relies on.
        const std::string name = Format("clip{}", ++count_);
        WriteContent(Format("{}.{}", name, extension), contents);
        return Resources::Load<AudioClip>(name);
    }
    Samples Render(std::string_view recipe) { return *Load("yaml", recipe)->samples(); }

private:
    int count_ = 0;
};

TEST_F(AudioClipTest, ReadsEachKindOfWav) {
    // All four encode 0.5 and then the lowest value, or -2 for the floats, which has to be clamped
    // to -32768. The strings need the s suffix because a plain literal would end at its first zero
    // byte.
    for (const std::string& file :
         {Wav(1, 1, 8, "\xC0\x00"s), Wav(1, 1, 16, "\x00\x40\x00\x80"s), Wav(1, 1, 24, "\x11\x00\x40\x00\x00\x80"s),
          Wav(3, 1, 32, Bytes(0x3F000000, 4) + Bytes(0xC0000000, 4))}) {
        const Ref<AudioClip> clip = Load("wav", file);
        EXPECT_THAT(clip->samples()->values, testing::ElementsAre(16384, -32768));
        EXPECT_EQ(clip->length(), 0.5f);
    }
    // A stereo frame of 16 bits takes four bytes, so five bytes make one frame, a quarter of a
    // second, and the odd byte is dropped.
    EXPECT_EQ(Load("wav", Wav(1, 2, 16, "llrrl"))->length(), 0.25f);
}

TEST_F(AudioClipTest, ADamagedFileIsNamedAndGivesAPlaceholder) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"wav", "text", "clip1.wav: not a WAV file"},
        {"wav", Wav(1, 1, 16, "abcd").substr(0, 40), "cut short"},
        {"wav", Wav(1, 0, 16, "abcd"), "mono and stereo"},
        {"wav", Wav(1, 1, 0, "abcd"), "neither"},
        {"wav", Wav(1, 1, 16, ""), "no sound"},
        {"yaml", "layers: [{notes: C4 H4}]", "'H4' is not a note"},
        {"yaml", "layers: [{frequenzy: 3}]", "frequenzy"},
        {"yaml", "layers: [{resonance: 0}]", "must be from"},
        {"yaml", "layers: []", "must last"},
        {"yaml", "{length: 1, layers: [{duration: 200, scatter: 9000}]}", "add up"},
    };
    for (const auto& [extension, contents, message] : cases) {
        EXPECT_GT(Load(extension, contents)->length(), 0);
        ExpectError(message);
    }
}

TEST_F(AudioClipTest, NotesChordsAndRestsKeepPitchAndTime) {
    // At 120 beats a minute a beat is half a second: A4 until 0.5, a rest until 1, then the chord
    // for two beats. Without a release the rest is exactly silent.
    const Samples sound = Render("{tempo: 120, volume: 0.8, layers: [{notes: 'A4 - C#5+Eb5:2', release: 0}]}");
    EXPECT_FLOAT_EQ(sound.seconds(), 2);
    EXPECT_NEAR(Strength(sound, 440, 0, 0.5), 0.4, 0.02);
    EXPECT_EQ(Strength(sound, 440, 0.51, 0.99), 0);
    EXPECT_NEAR(Strength(sound, 554.37, 1, 2), 0.4, 0.02);
    EXPECT_NEAR(Strength(sound, 622.25, 1, 2), 0.4, 0.02);
}

TEST_F(AudioClipTest, EnvelopesGlidesAndFiltersShapeANote) {
    const Samples plucked = Render("layers: [{frequency: 500, decay: 0.5}]");
    // The two stretches lie one decay time apart, so the ratio is 1/e, or 0.368, however loud the
    // note is.
    EXPECT_NEAR(Strength(plucked, 500, 0.6, 0.7) / Strength(plucked, 500, 0.1, 0.2), 0.368, 0.01);
    const Samples rising = Render("layers: [{frequency: 500, glide: [1, 1, 2, 2]}]");
    EXPECT_GT(Strength(rising, 1000, 0.7, 1), 0.6);

    // Compares the tenth harmonic of a saw with its fundamental. Harmonic n of a saw has 1/n of
    // the strength, hence 0.1 without a filter.
    const auto tilt = [&](std::string_view filter) {
        const Samples sound = Render(Format("layers: [{{wave: Saw, frequency: 200, {}}}]", filter));
        return Strength(sound, 2000, 0.1, 0.9) / Strength(sound, 200, 0.1, 0.9);
    };
    EXPECT_NEAR(tilt(""), 0.1, 0.005);
    EXPECT_LT(tilt("lowPass: 400"), 0.01);
    EXPECT_GT(tilt("highPass: 1000"), 1);
    EXPECT_GT(tilt("bandPass: 2000, resonance: 10"), 5);
}

TEST_F(AudioClipTest, ALoopCarriesItsTailRoundToTheBeginning) {
    // The note runs from 0.75 to 1.25, so its last quarter second has to sound at the start of the
    // loop.
    const Samples sound = Render("{loop: true, length: 1, layers: [{frequency: 500, start: 0.75, duration: 0.5}]}");
    EXPECT_GT(Strength(sound, 500, 0, 0.2), 0.6);
    EXPECT_EQ(Strength(sound, 500, 0.3, 0.7), 0);
}

TEST_F(AudioClipTest, EverySampleSoundIsAudibleAndDrawsNoGameRandomNumbers) {
    // A copy of the generator. If loading drew a number, the shared one would be ahead and the
    // values at the end would differ.
    RandomGenerator untouched = Random::generator();
    const std::vector<std::string> names = Global<Content>().ListFiles("sounds", ".yaml");
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Ref<AudioClip> clip = Resources::Load<AudioClip>("sounds/" + name);
        double energy = 0;
        for (const double value : clip->samples()->values) energy += value * value;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples()->values.size())), 300) << name;
    }
    EXPECT_EQ(Random::value(), untouched.value());
}

}  // namespace
}  // namespace orvenfold
