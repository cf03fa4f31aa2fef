/*
 * Adds up tones, melodies and noise into one buffer of mono float samples. Each part is turned
 * into one or more wave functions of time, which a common writer samples and mixes in at the
 * part's start. At the end, a looping sound has its tail folded back onto its beginning.
 */
#include "content/Synthesiser.h"

#include <map>
#include <random>

#include "content/Attribute.h"

namespace velmor {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

struct Instrument {
    struct Partial {
        // A multiple of the note's frequency.
        double ratio;
        double strength;
    };

    std::vector<Partial> partials;
    // Seconds from silence to full strength.
    double attack;
    /// How fast the lowest partial dies away, a second; higher ones go faster.
    double decay;
    // Seconds of fading after the note's length, so a tone lasts for length + release.
    double release;
};

const Instrument& InstrumentOf(const TemplateElement& element) {
    // Built once and never changed, so the reference given back stays valid and worker threads can
    // share it.
    static const std::map<std::string, Instrument> instruments = {
        {"sine", {{{1, 1}}, 0.004, 0, 0.04}},
        {"blip", {{{1, 1}, {2, 0.25}}, 0.002, 22, 0.03}},
        {"marimba", {{{1, 1}, {4, 0.3}, {9.2, 0.06}}, 0.002, 7, 0.25}},
        {"bell", {{{1, 1}, {2, 0.4}, {3.01, 0.2}, {5.43, 0.08}}, 0.002, 4, 0.6}},
        {"pluck", {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.14}, {5, 0.07}}, 0.003, 5, 0.12}},
        {"bass", {{{1, 1}, {2, 0.4}, {3, 0.12}}, 0.008, 2.5, 0.08}},
        {"brass", {{{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.25}, {5, 0.15}, {6, 0.08}}, 0.025, 0.8, 0.1}},
        {"pad", {{{1, 1}, {1.004, 0.8}, {2, 0.25}, {2.996, 0.1}}, 0.25, 0.2, 0.5}},
    };
    const auto found = instruments.find(Attribute<std::string>(element, "on", "sine"));
    if (found == instruments.end()) element.Fail("there is no such instrument");
    return found->second;
}

/// "C4", "F#5" and "Bb3", or hertz.
double Frequency(const std::string& note, const TemplateElement& where) {
    // A letter's position is its number of semitones above C, with dots for the black keys: A is
    // 9.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    if (note.empty() || note[0] < 'A' || note[0] > 'G') {
        float hertz = 0;
        ParseField(hertz, where.Leaf("note", note));
        return hertz;
    }
    const int shift = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    int octave = 0;
    ParseField(octave, where.Leaf("octave", note.substr(shift == 0 ? 1 : 2)));
    // Counted from A4 = 440 Hz. F#5 gives 1 + (5 + 1 - 9) / 12 = 0.75 octaves, about 740 Hz; C4
    // gives -0.75, about 261.6 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(scale.find(note[0])) + shift - 9) / 12.0);
}

class Mix {
public:
    void Add(const TemplateElement& part) {
        const double at = Attribute(part, "at", 0.0f);
        const double length = Attribute(part, "length", 0.1f);
        if (at < 0 || length <= 0) part.Fail("a part begins at 0 or later and has a length");
        // Write reads this, so it must be set before any of the calls below.
        _gain = Attribute(part, "gain", 1.0f);
        if (part.tag == "tone") {
            const double from = Frequency(part.Get("note"), part);
            AddTone(InstrumentOf(part), at, length, from, part.Find("to") ? Frequency(part.Get("to"), part) : from);
        } else if (part.tag == "melody") {
            AddMelody(part, at, Attribute(part, "step", 0.25f));
        } else if (part.tag == "noise") {
            const double from = Attribute(part, "cutoff", 2000.0f);
            AddNoise(at, length, Attribute(part, "attack", 0.005f), from,
                     Attribute(part, "to", static_cast<float>(from)));
        } else {
            part.Fail("a sound is made of <tone>, <melody> and <noise>");
        }
    }

    std::vector<float> samples;

private:
    template <class Wave>
    void Write(double at, double seconds, Wave wave) {
        const auto first = static_cast<std::size_t>(at * SampleRate);
        const auto count = static_cast<std::size_t>(seconds * SampleRate);
        // Only ever grows, with silence, so parts may overlap and come in any order.
        samples.resize(std::max(samples.size(), first + count));
        for (std::size_t i = 0; i < count; ++i)
            samples[first + i] += static_cast<float>(_gain * wave(1.0 * i / SampleRate));
    }

    void AddTone(const Instrument& instrument, double at, double length, double from, double to) {
        for (const auto& partial : instrument.partials) {
            // A partial above half the sample rate would fold back as a false lower pitch. The
            // higher end of a glide decides: 5.43 × 5000 = 27150 Hz is left out.
            if (std::max(from, to) * partial.ratio > SampleRate / 2) continue;
            const double decay = instrument.decay * std::sqrt(partial.ratio);
            Write(at, length + instrument.release, [&, phase = 0.0](double t) mutable {
                // The phase is summed sample by sample, so a glide changes pitch without a jump in
                // the wave. This needs the calls to come in order of time.
                phase += Turn * partial.ratio * (from + (to - from) * std::min(t / length, 1.0)) / SampleRate;
                // The least of rise, full level and fall. A pad of length 0.1 still rises after
                // its end and meets the fall at 0.2 seconds, at 0.8.
                const double envelope = std::min({t / instrument.attack, 1.0, 1 - (t - length) / instrument.release});
                return partial.strength * envelope * std::exp(-decay * t) * std::sin(phase);
            });
        }
    }

    // With a step of 0.25, "C4 - | E4+G4 ." plays C4 for 0.5 seconds, then E4 and G4 together for
    // 0.25, then rests. The part's own length is not used.
    void AddMelody(const TemplateElement& melody, double at, double step) {
        std::vector<std::string> notes = SplitList(melody.Get("notes"), ' ');
        // Bar lines go first, so that they take no time and a note can be held across them.
        std::erase_if(notes, [](const std::string& note) { return note.empty() || note == "|"; });
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Held steps were already counted by the note before them.
            if (notes[i] == "." || notes[i] == "-") continue;
            std::size_t steps = 1;
            while (i + steps < notes.size() && notes[i + steps] == "-") ++steps;
            for (const std::string& note : SplitList(notes[i], '+')) {
                const double frequency = Frequency(note, melody);
                AddTone(InstrumentOf(melody), at + i * step, steps * step, frequency, frequency);
            }
        }
    }

    void AddNoise(double at, double length, double attack, double from, double to) {
        // The generator starts from its fixed default seed, so each build makes the same noise.
        Write(at, length, [&, chance = std::minstd_rand(), once = 0.0, twice = 0.0](double t) mutable {
            // The share of the way to its input that the filter goes in one sample: about 0.25 at
            // 2000 Hz. Two such filters in a row cut the highs more steeply.
            const double follow = 1 - std::exp(-Turn * (from + (to - from) * t / length) / SampleRate);
            once += (2.0 * chance() / chance.max() - 1 - once) * follow;
            twice += (once - twice) * follow;
            // Dividing by the root makes up for the loudness that a low cutoff takes away. The
            // floor of 1 ms lets an attack of 0 pass without dividing by zero.
            return twice / std::sqrt(follow) * std::min(t / std::max(attack, 1e-3), 1.0) * std::pow(1 - t / length, 2);
        });
    }

    double _gain = 1;
};

}  // namespace

std::vector<float> Synthesise(const TemplateElement& sound) {
    Mix mix;
    for (const TemplateElement& part : sound.children) mix.Add(part);

    // What rings on past the end of a loop is heard at its start, so the seam cannot be heard.
    const auto loop = static_cast<std::size_t>(std::max(Attribute(sound, "loop", 0.0f), 0.0f) * SampleRate);
    if (loop == 0) return mix.samples;
    // With a loop of 44100 samples, sample 50000 is added to sample 5900. The cut must come after
    // this; it also fills a sound shorter than its loop with silence.
    for (std::size_t i = loop; i < mix.samples.size(); ++i) mix.samples[i % loop] += mix.samples[i];
    mix.samples.resize(loop);
    return mix.samples;
}

}  // namespace velmor
