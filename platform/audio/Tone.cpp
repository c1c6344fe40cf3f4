/*
 * Turns a name into tone settings, and the settings into 16-bit samples and WAV bytes. ForName
 * seeds a small generator with the name's hash and draws pitch, length and shape from it; Samples
 * plays the settings as one sweeping tone or a run of notes; ToWav puts a header before the
 * samples, and WriteWav stores the result. Nothing here draws on the time or on outside
 * randomness, so equal settings give equal samples.
 */
#include "platform/audio/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Sound {

namespace {

std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Picks from the hash's bits, a few at a time.
class Bits {
public:
    // Zero is a fixed point of the shifts and xors in Next, so a zero seed would give zeros for
    // ever; 1 stands in for it.
    explicit Bits(std::uint32_t seed) : _state(seed == 0 ? 1 : seed) {}
    std::uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    double Unit() { return static_cast<double>(Next() % 10000) / 10000.0; }  // [0, 1)
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t _state;
};

// The phase counts cycles, not radians, and only its fraction matters: 3.25 gives 0.25, a sine's
// peak. Noise ignores the phase and takes one draw per call, so pitch has no effect on it.
double Wave(Waveform shape, double phase, Bits& noise) {
    const double cycle = phase - std::floor(phase);
    switch (shape) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * cycle);
        case Waveform::Square:
            return cycle < 0.5 ? 0.6 : -0.6;  // quieter: squares sound louder
        case Waveform::Triangle:
            return 4 * std::abs(cycle - 0.5) - 1;
        case Waveform::Noise:
            return noise.Unit() * 2 - 1;
    }
    return 0;
}

// Rises over the first and falls over the last few milliseconds (and a longer tail for effects).
double Envelope(double t, double length, double release) {
    constexpr double attack = 0.005;
    if (length <= 0) return 0;
    double gain = 1;
    if (t < attack) gain = t / attack;
    const double left = length - t;
    // The smaller gain wins where attack and release overlap in a short sound. With a release of
    // 0.05, a point 0.025 s before the end gets 0.5.
    if (left < release) gain = std::min(gain, std::max(0.0, left / release));
    return gain;
}

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
public:
    // The writes below do not grow the buffer, so the size must cover all of them.
    explicit ByteWriter(std::size_t size) : _bytes(size) {}
    void Text(std::string_view fourCharacters) {
        for (char c : fourCharacters) _bytes[_at++] = static_cast<std::uint8_t>(c);
    }
    void Number(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) _bytes[_at++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _at = 0;
};

}  // namespace

Tone Tone::ForName(std::string_view name, ToneKind kind) {
    // The order of the draws is part of the result: adding, removing or moving one changes the
    // tones that existing names get.
    Bits bits(Hash(name));
    Tone tone;
    tone.Seed = bits.Next();
    if (kind == ToneKind::Music) {
        tone.Seconds = 2.0 + 0.5 * bits.Below(5);                       // 2 to 4 s
        tone.Notes = 8 + 4 * bits.Below(3);                             // 8, 12 or 16 notes
        tone.Frequency = 196.0 * std::pow(2.0, bits.Below(12) / 12.0);  // G3 up to an octave
        constexpr std::array<Waveform, 3> shapes{Waveform::Sine, Waveform::Triangle, Waveform::Square};
        tone.Shape = shapes[static_cast<std::size_t>(bits.Below(3))];
        tone.Amplitude = 0.35f;
    } else {
        tone.Seconds = 0.08 + 0.02 * bits.Below(17);                    // 0.08 to 0.4 s
        tone.Frequency = 220.0 * std::pow(2.0, bits.Below(36) / 12.0);  // A3 to three octaves up
        const int sweep = bits.Below(3);                                // down, level or up
        tone.EndFrequency = tone.Frequency * (sweep == 0 ? 0.5 : sweep == 1 ? 1.0 : 2.0);
        constexpr std::array<Waveform, 4> shapes{Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Noise};
        tone.Shape = shapes[static_cast<std::size_t>(bits.Below(4))];
        tone.Amplitude = 0.5f;
    }
    return tone;
}

std::vector<std::int16_t> Tone::Samples() const {
    const int rate = std::max(1, SampleRate);
    const auto count = static_cast<std::size_t>(std::max(0.0, std::round(Seconds * rate)));
    std::vector<std::int16_t> samples(count);
    Bits noise(Seed);
    const int notes = std::max(1, Notes);
    const double noteLength = Seconds / notes;
    // The notes walk a pentatonic scale in steps chosen by the seed.
    constexpr std::array<int, 5> scale{0, 2, 4, 7, 9};
    std::vector<double> pitches(static_cast<std::size_t>(notes));
    // A generator of its own, so the notes do not depend on how many noise draws are made.
    Bits walk(Seed ^ 0x9e3779b9u);
    int degree = 0;
    for (auto& pitch : pitches) {
        // Degrees 0 to 9 span two octaves of the scale: degree 7 is octave 1, step 2, so 12 + 4 =
        // 16 semitones above the root.
        const int octave = degree / 5, step = degree % 5;
        pitch = Frequency * std::pow(2.0, octave + scale[static_cast<std::size_t>(step)] / 12.0);
        degree = std::clamp(degree + walk.Below(5) - 2, 0, 9);
    }
    // A single tone's release is at most half its length: an effect of 0.08 s gets 0.04 s.
    const double release = notes > 1 ? 0.02 : std::min(0.05, Seconds / 2);
    const double end = EndFrequency > 0 ? EndFrequency : Frequency;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double frequency, local, length;
        if (notes > 1) {
            // Near the end, rounding in the division could give an index one past the last note,
            // hence the min.
            const auto note = std::min(static_cast<std::size_t>(t / noteLength), pitches.size() - 1);
            frequency = pitches[note];
            local = t - static_cast<double>(note) * noteLength;
            length = noteLength;
        } else {
            frequency = Frequency + (end - Frequency) * (Seconds > 0 ? t / Seconds : 0);
            local = t;
            length = Seconds;
        }
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // taking frequency times t instead could jump at each new note.
        phase += frequency / rate;
        const double value = Amplitude * Envelope(local, length, release) * Wave(Shape, phase, noise);
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
    }
    return samples;
}

std::vector<std::uint8_t> Tone::ToWav() const {
    constexpr std::uint32_t headerBytes = 44;
    const auto samples = Samples();
    const auto channels = static_cast<std::uint32_t>(std::max(1, Channels));
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2 * channels);
    const auto rate = static_cast<std::uint32_t>(std::max(1, SampleRate));
    ByteWriter out(headerBytes + dataBytes);
    out.Text("RIFF");
    // The RIFF size leaves out the 8 bytes of its own tag and size: 4410 mono samples make 8820
    // data bytes and a value of 8856.
    out.Number(headerBytes - 8 + dataBytes, 4);
    out.Text("WAVE");
    out.Text("fmt ");
    out.Number(16, 4);  // format chunk size
    out.Number(1, 2);   // PCM
    out.Number(channels, 2);
    out.Number(rate, 4);
    out.Number(rate * 2 * channels, 4);  // bytes a second
    out.Number(2 * channels, 2);         // bytes a frame
    out.Number(16, 2);                   // bits a sample
    out.Text("data");
    out.Number(dataBytes, 4);
    for (std::int16_t sample : samples)
        for (std::uint32_t channel = 0; channel < channels; ++channel)
            out.Number(static_cast<std::uint16_t>(sample), 2);
    return out.Take();
}

Engine::FileStatus Tone::WriteWav(const std::filesystem::path& file) const {
    const auto bytes = ToWav();
    return Engine::Files::WriteAtomic(file, std::span<const std::uint8_t>(bytes));
}

}  // namespace Sound
