/*
 * Turns ABC notation and sox recipes into Ogg files in the cache. RenderMusic and RenderEffect
 * hand Render the source text, which is the cache key, and a function that makes a Wave with a
 * Studio. The Studio runs sox, abc2midi and fluidsynth, which leave bare float samples in one raw
 * file; that file is loaded into a Wave before the next program overwrites it. The Wave is then
 * mixed, looped or trimmed, brought to its level, and saved beside a small file with its length.
 * BringTo comes last, since mixing and fading change the loudness.
 */
#include "pack/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "pack/Midi.h"

namespace Quenby::Pack {
namespace {

/// Part of every cache key; change it when the same source would sound different.
constexpr const char* kRendererVersion = "sound 1";
// Not part of the cache key, so a change of font needs a new kRendererVersion as well.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kOggName = "sound.ogg";
constexpr const char* kLengthName = "seconds";
constexpr int kRate = 44100;
constexpr int kLongestRecipeSeconds = 60;
constexpr double kCrossFadeSeconds = 0.25;
constexpr float kSilence = 0.001f;
// The largest sample that BringTo lets through, about 1 decibel below full scale.
constexpr double kHighestPeak = 0.89;

/// How loud a sound is made: its loudest stretch of that length gets that mean power, in decibels below full scale.
struct Level {
    double seconds;
    double decibels;
};
constexpr Level kMusicLevel{4, -22};
constexpr Level kEffectLevel{0.1, -18};

/// Interleaved samples.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    // Counts the samples of all channels. Rounding comes before the multiplication, so the result
    // is whole frames: 0.25 s in stereo is 11025 frames, or 22050 samples.
    std::size_t SamplesIn(double seconds) const { return std::lround(seconds * kRate) * channels; }
    double Seconds() const { return double(samples.size()) / channels / kRate; }

    // Mixes from the start, growing to the longer of the two. Both waves need the same number of
    // channels, as samples are paired by index.
    void Add(const Wave& other) {
        samples.resize(std::max(samples.size(), other.samples.size()));
        for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
    }

    // Expects stereo. It can work in place because the pair read at 2i is never behind the sample
    // written at i.
    void MixDown() {
        for (std::size_t i = 0; i < samples.size() / 2; ++i) samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
        samples.resize(samples.size() / 2);
        channels = 1;
    }

    /// Makes a loop of that length, with what sounds after its end sounding over its start.
    void WrapAround(double seconds) {
        // The modulo folds a long tail over the loop as often as needed: with a length of 4 and 10
        // samples, samples 4 to 9 land on 0, 1, 2, 3, 0, 1. A wave shorter than the length is
        // filled up with silence.
        const std::size_t length = SamplesIn(seconds);
        // Also keeps the modulo below from dividing by zero.
        if (length == 0) Fail("it is silent");
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    }

    /// Makes a loop of a steady sound, by fading its end into its start at constant power.
    void CrossFade() {
        // At most half the sound, so that the two fades do not overlap. A sound of 2 s gets fades
        // of 0.25 s and becomes a loop of 1.75 s.
        const double seconds = std::min(kCrossFadeSeconds, Seconds() / 2);
        const std::size_t count = std::min(SamplesIn(seconds), samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            // The start rises as a sine and the end falls as its mirror image, in effect a cosine.
            // Once WrapAround lays one over the other, the squares of the two shares add up to
            // about 1.
            const auto share = float(std::sin(std::numbers::pi / 2 * double(i) / double(count)));
            samples[i] *= share;
            samples[samples.size() - 1 - i] *= share;
        }
        WrapAround(Seconds() - seconds);
    }

    float Peak() const {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    void TrimSilentEnd() {
        // In a wave of zeros the threshold is 0 and nothing lies below it, so nothing is cut. The
        // zeros pushed back afterwards complete the last frame if the cut went through it.
        const float threshold = Peak() * kSilence;
        while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
        while (samples.size() % channels != 0) samples.push_back(0);
    }

    void BringTo(Level level, double gain) {
        // The window slides over the samples: each step adds the square of the new sample and
        // drops that of the one a window earlier. A sound shorter than the window is still divided
        // by the whole window, so a brief click counts as quieter than its peak suggests.
        const std::size_t window = SamplesIn(level.seconds);
        double energy = 0, most = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += double(samples[i]) * samples[i];
            if (i >= window) energy -= double(samples[i - window]) * samples[i - window];
            most = std::max(most, energy);
        }
        // Keeps the divisions by the peak and by the power from meeting zero.
        if (most == 0) Fail("it is silent");
        const double highest = kHighestPeak / Peak();
        // Capped before the gain is applied, so that a negative gain lowers even a sound held back
        // by its peak. At a peak of 0.8 the cap is about 1.11; if the level asks for 1.26, a gain
        // of -6 gives 0.56, not 0.63.
        const double matched = std::min(Amplitude(level.decibels) / std::sqrt(most / double(window)), highest);
        const auto factor = float(std::min(matched * Amplitude(gain), highest));
        for (float& sample : samples) sample *= factor;
    }

    // Decibels to a factor for samples: -20 gives 0.1. Power goes with the square, hence 20 and
    // not 10.
    static double Amplitude(double decibels) { return std::pow(10, decibels / 20); }
};

/// Runs the sound programs in one folder of the cache.
class Studio {
public:
    explicit Studio(std::string folder) : m_Folder(std::move(folder)), m_Raw(Files::Join(m_Folder, "raw")) {}

    Wave Synthesize(const Node& recipe) const {
        // The null input never ends by itself, so "trim" cuts it ahead of the recipe's own
        // effects. "-R" makes sox repeat its random numbers, and noise comes out the same on every
        // run.
        Words command = {"sox", "-R", "-V1", "-r", std::to_string(kRate), "-n", "-c", "1", "-t", "f32", m_Raw};
        command.insert(command.end(), {"trim", "0", std::to_string(kLongestRecipeSeconds)});
        for (std::string& word : SplitAtSpaces(recipe.AsText())) command.push_back(std::move(word));
        Run(command, recipe.place);
        Wave wave = TakeRaw(1);
        // Reaching the cut is the sign that nothing in the recipe ended the sound.
        if (wave.Seconds() >= kLongestRecipeSeconds)
            Refuse(recipe.place, "the recipe does not end; give synth a length");
        return wave;
    }

    /// `placeOfLine` turns a line of the notation into a place in the content.
    Wave Perform(const std::string& notation, bool loops, const std::function<Place(int)>& placeOfLine) const {
        const std::string abc = Files::Join(m_Folder, "tune.abc"), midi = Files::Join(m_Folder, "tune.mid");
        Files::Write(abc, notation + "\n");
        // abc2midi tells of errors only in its output: "Error in line-char 5-12 : ...".
        for (const std::string& line : Split(RunProgram({"abc2midi", abc, "-o", midi}).output, '\n')) {
            if (!line.starts_with("Error")) continue;
            const int number = std::atoi(line.c_str() + std::min(line.find_first_of("0123456789"), line.size()));
            Refuse(placeOfLine(std::max(number, 1)), "abc2midi: {}", line);
        }
        if (!Files::IsFile(midi)) Refuse(placeOfLine(1), "there is no tune; one starts with X: and has a K: line");

        Run({"fluidsynth", "-niq", "-r", std::to_string(kRate), "-T", "raw", "-O", "float", "-F", m_Raw, kSoundFont,
             midi},
            placeOfLine(1));
        Wave wave = TakeRaw(2);
        if (loops) {
            // The loop lasts as long as the score, not as long as the rendered samples, so notes
            // that ring on past the last bar sound over the first.
            wave.WrapAround(MidiSeconds(ReadFile(midi)));
        } else {
            wave.TrimSilentEnd();
        }
        return wave;
    }

    void Save(const Wave& wave, const Place& place) const {
        // Reuses the raw file, now as the input of sox; the rate, channels and sample type in the
        // command must match what is written here.
        Files::Write(m_Raw, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
        Run({"sox", "-R", "-V1", "-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(wave.channels), m_Raw,
             Files::Join(m_Folder, kOggName)},
            place);
        Files::Remove(m_Raw);
        Files::Write(Files::Join(m_Folder, kLengthName), fmt::format("{}", wave.Seconds()));
    }

private:
    static void Run(const Words& command, const Place& place) {
        const ProgramResult result = RunProgram(command);
        if (!result.succeeded) Refuse(place, "{} failed: {}", command[0], Split(Trimmed(result.output), '\n')[0]);
    }

    Wave TakeRaw(int channels) const {
        // Must be called before another program writes the raw file. The samples carry no header,
        // so the caller has to know the channels.
        const std::string bytes = ReadFile(m_Raw);
        Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
        if (wave.samples.empty()) Fail("it is silent");
        std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
        return wave;
    }

    // Declared before m_Raw, whose initial value is built from it.
    std::string m_Folder;
    std::string m_Raw;
};

Sound Render(const std::string& source, const Place& place, Cache& cache, const std::function<Wave(Studio&)>& make) {
    // Whatever changes the sound must be in `source` or in the version, as the key has nothing
    // else. The length is read back from its file, so the result does not depend on `make` having
    // run.
    const std::string folder = cache.Obtain({kRendererVersion, source}, [&](const std::string& out) {
        Studio studio(out);
        studio.Save(make(studio), place);
    });
    return {Files::Join(folder, kOggName), ParseNumber(ReadFile(Files::Join(folder, kLengthName))).value_or(0)};
}

double NumberOr(const Node& map, std::string_view key, double fallback) {
    const Node* entry = map.Find(key);
    return entry ? entry->AsNumber() : fallback;
}

Wave PlayPhrase(const Studio& studio, const Node& recipe, bool loops) {
    constexpr double kDefaultTempo = 120;
    const Node& phrase = recipe.Require("abc");
    // The header makes a bare line of notes a whole tune. At a tempo of 120 a quarter note lasts
    // 0.5 s, and a note without a length, an eighth, 0.25 s.
    const std::string notation =
        fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}",
                    NumberOr(recipe, "tempo", kDefaultTempo), NumberOr(recipe, "program", 0), phrase.AsText());
    // Line numbers would count the added header, so every error is placed at the phrase itself.
    Wave wave = studio.Perform(notation, loops, [&phrase](int) { return phrase.place; });
    // Needed before the phrase can be added to the mono waves of Synthesize.
    wave.MixDown();
    return wave;
}

}  // namespace

Sound RenderMusic(const Place& source, Cache& cache) {
    const std::string notation = ReadFile(*source.file);
    return Render(notation, source, cache, [&](const Studio& studio) {
        bool loops = true;
        double gain = 0;
        // "% once" and "% gain -3" are comments to ABC, so abc2midi passes over them. They must
        // stand alone on their lines, with spaces between the words; the last gain counts.
        for (const std::string& line : Split(notation, '\n')) {
            const Words words = SplitAtSpaces(line);
            if (words == Words{"%", "once"}) loops = false;
            if (words.size() == 3 && words[0] == "%" && words[1] == "gain") gain = ParseNumber(words[2]).value_or(0);
        }
        Wave wave = studio.Perform(notation, loops, [&source](int line) { return source.AtLine(line); });
        wave.BringTo(kMusicLevel, gain);
        return wave;
    });
}

Sound RenderEffect(const Node& recipe, Cache& cache) {
    if (recipe.IsMap()) recipe.AllowOnly({"sox", "abc", "program", "tempo", "loop", "gain"});
    return Render(WriteJson(recipe.ToValue()), recipe.place, cache, [&recipe](const Studio& studio) {
        const bool loops = recipe.Find("loop") && recipe.Find("loop")->AsBool();
        Wave wave;
        // A recipe that is not a map is itself the sox part. A map may have "sox", "abc" or both.
        if (const Node* parts = recipe.IsMap() ? recipe.Find("sox") : &recipe) {
            for (const Node& part : parts->AsList()) wave.Add(studio.Synthesize(part));
            // Done before the phrase is added, because PlayPhrase has already wrapped its own loop
            // and must not be faded.
            if (loops) wave.CrossFade();
        }
        if (recipe.Find("abc")) wave.Add(PlayPhrase(studio, recipe, loops));
        wave.BringTo(kEffectLevel, NumberOr(recipe, "gain", 0));
        return wave;
    });
}

}  // namespace Quenby::Pack
