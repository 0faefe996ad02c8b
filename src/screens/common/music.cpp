/*
 * Synthesises the background tune as 16-bit samples. render_loop adds the bass, the zither and the
 * flute into one buffer of fixed length, then the echoes, and finally scales the sum. Whatever
 * runs past the end wraps to the start, echoes included, which is what makes the loop seamless.
 * Sixteen bars of four beats last about 67 seconds.
 */
#include "screens/common/music.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qingya::music {
namespace {

constexpr double seconds_per_beat = 1.05;
constexpr int beats_per_bar = 4;
constexpr double keynote = 293.66;  // D
constexpr double loudest = 0.42;
constexpr double full_turn = 2 * std::numbers::pi;

// `step` counts along the five-note scale from the keynote.
struct note {
    int step;
    double beats;
};
// Marks a silence and is no pitch: the caller must skip it but still count its beats.
constexpr int rest = 99;

// The two airs last 32 beats each and are played one after the other, which together fills the 64
// beats of the bass. A change of length in one table must be made good in another.
constexpr note zither_air[] = {{4, 1.5}, {3, .5}, {2, 1},  {3, .5}, {2, .5},  {1, 1.5}, {0, .5},   {-1, 2},
                               {0, 1},   {1, .5}, {2, .5}, {4, 1},  {3, 1},   {2, 3},   {rest, 1}, {4, 1},
                               {5, .5},  {6, .5}, {5, 1},  {4, 1},  {3, 1.5}, {4, .5},  {2, 2},    {1, 1},
                               {2, .5},  {1, .5}, {0, 1},  {-2, 1}, {-1, 3},  {rest, 1}};
constexpr note flute_air[] = {{7, 2},  {6, 1}, {5, 1},    {6, 1.5}, {5, .5}, {4, 2}, {3, 1}, {4, 1},   {5, 1.5},
                              {7, .5}, {6, 3}, {rest, 1}, {5, 1.5}, {6, .5}, {4, 1}, {3, 1}, {2, 2},   {3, 1},
                              {5, 1},  {3, 1}, {2, .5},   {1, .5},  {2, 1},  {3, 1}, {4, 3}, {rest, 1}};
constexpr int bass_by_bar[] = {-6, -7, -5, -8, -6, -7, -9, -6, -5, -6, -7, -9, -6, -8, -7, -6};

double pitch(int step) {
    constexpr int semitones[] = {0, 2, 4, 7, 9};
    // Rounding down keeps the index within 0 to 4 for negative steps too: step -6 is octave -2 and
    // index 4, so 9 - 24 = -15 semitones, about 123.5 Hz.
    const int octave = static_cast<int>(std::floor(step / 5.0));
    return keynote * std::exp2(octave + semitones[step - 5 * octave] / 12.0);
}

int samples_in(double beats) { return static_cast<int>(beats * seconds_per_beat * sample_rate); }

// Whatever sounds past the end of the loop is heard at its start.
class recording {
public:
    void pluck(double beat, int step, double strength) {
        // The attack of 90 samples, about 4 ms, fades the note in and avoids a click.
        constexpr int ring = 4 * sample_rate, attack = 90;
        for (int partial = 1; partial <= 5; ++partial) {
            // A damped sine as a two-term recurrence; the higher partials die first.
            const double angle = full_turn * pitch(step) * partial / sample_rate;
            const double decay = std::exp(-(0.7 + 0.8 * partial) / sample_rate);
            const double gain = 2 * decay * std::cos(angle);
            double earlier = 0, now = strength * std::sin(angle) / std::pow(partial, 1.5);
            // The lowest partial runs for 5 seconds and the fifth for 1.8, since higher ones are
            // inaudible sooner.
            for (int i = 0, start = samples_in(beat); i < ring / partial + sample_rate; ++i) {
                at(start + i) += now * std::min(1.0, static_cast<double>(i) / attack);
                earlier = std::exchange(now, gain * now - decay * decay * earlier);
            }
        }
    }

    void blow(double beat, note tone) {
        // The extra 0.15 beat lets a note overlap the next, so the flute seems to slur.
        const int start = samples_in(beat), length = samples_in(tone.beats + 0.15);
        const double turn = full_turn * pitch(tone.step) / sample_rate;
        double phase = 0;
        for (int i = 0; i < length; ++i) {
            const double time = static_cast<double>(i) / sample_rate;
            // Breath swells over 0.16 seconds and fades over the last 0.35.
            const double breath = std::min({1.0, time / 0.16, (length - i) / (0.35 * sample_rate)});
            // The vibrato sways the pitch by up to 0.4 percent and takes a second to build. Adding
            // up the phase, not computing it from the time, keeps the wave unbroken while the
            // pitch moves.
            phase += turn * (1 + 0.004 * std::min(1.0, time) * std::sin(full_turn * 4.6 * time));
            at(start + i) += 0.3 * breath * (std::sin(phase) + 0.16 * std::sin(2 * phase));
        }
    }

    void add_echoes() {
        // Echoes are taken from a copy; reading the buffer being written would echo the echoes.
        const std::vector<double> dry = wave_;
        for (const auto& [seconds, share] : {std::pair{0.113, 0.2}, {0.271, 0.17}, {0.487, 0.12}, {0.829, 0.08}}) {
            const int delay = static_cast<int>(seconds * sample_rate);
            for (int i = 0; i < std::ssize(dry); ++i) at(i + delay) += dry[i] * share;
        }
    }

    std::vector<std::int16_t> finish() const {
        const auto [lowest, highest] = std::ranges::minmax(wave_);
        // The loudest peak lands at 0.42 of the 16-bit range, however many voices coincide, so no
        // sample overflows. The buffer must hold some sound, or this divides by zero.
        const double volume = loudest * INT16_MAX / std::max(highest, -lowest);
        std::vector<std::int16_t> samples(wave_.size());
        std::ranges::transform(wave_, samples.begin(),
                               [volume](double v) { return static_cast<std::int16_t>(v * volume); });
        return samples;
    }

private:
    // Wraps once, so an index must stay below twice the length of the loop.
    double& at(std::size_t index) { return wave_[index < wave_.size() ? index : index - wave_.size()]; }

    std::vector<double> wave_ = std::vector<double>(samples_in(std::size(bass_by_bar) * beats_per_bar));
};

}  // namespace

std::vector<std::int16_t> render_loop() {
    recording loop;
    for (double beat = 0; const int root : bass_by_bar) {
        loop.pluck(beat, root, 0.55);
        loop.pluck(beat + 1.5, root + 3, 0.26);
        loop.pluck(beat + 2.5, root + 5, 0.22);
        beat += beats_per_bar;
    }
    // The count runs on through both airs, so the flute enters where the zither ends.
    double beat = 0;
    for (const note tone : zither_air) {
        if (tone.step != rest) loop.pluck(beat, tone.step, 0.7);
        beat += tone.beats;
    }
    for (const note tone : flute_air) {
        if (tone.step != rest) loop.blow(beat, tone);
        beat += tone.beats;
    }
    loop.add_echoes();
    return loop.finish();
}

}  // namespace qingya::music
