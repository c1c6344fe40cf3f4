#pragma once
// Placeholder sounds: short generated tones and noise bursts, written as 16-bit PCM WAV files (mono, or the same
// samples on every channel).
// A name always gives the same tone (pitch, length and timbre come from a hash of it), so a build makes the
// same files every time and two names rarely sound alike.
//     Sound::Tone::ForName("tap_menu", Sound::ToneKind::Effect).WriteWav(folder / "tap_menu.wav");
//     Sound::Tone{.Seconds = 0.5}.WriteWav(file);   // a plain half-second sine at 440 Hz
#include "platform/engine/Files.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Sound {

enum class Waveform { Sine, Square, Triangle, Noise };

// Effects are a fraction of a second; music is a loop of a few seconds, a run of notes that starts and ends
// in silence so it repeats without a click.
enum class ToneKind { Effect, Music };

struct Tone {
    double Seconds = 0.2;
    double Frequency = 440;   // Hz; where a single tone starts, or the root of the notes
    double EndFrequency = 0;  // Hz a single tone sweeps to; 0 keeps the pitch
    int Notes = 1;            // more than 1: equal notes stepping up and down a pentatonic scale
    Waveform Shape = Waveform::Sine;
    float Amplitude = 0.5f;  // of full scale
    int SampleRate = 22050;
    int Channels = 1;        // each carries the same samples
    std::uint32_t Seed = 1;  // noise and the order of the notes

    static Tone ForName(std::string_view name, ToneKind kind);

    // Seconds × SampleRate samples, faded in and out at each note's ends.
    std::vector<std::int16_t> Samples() const;
    // The bytes of a WAV file (RIFF, PCM, 16 bit, Channels channels).
    std::vector<std::uint8_t> ToWav() const;
    // Writes the file whole (crash-safe replace); the folder must exist.
    Engine::FileStatus WriteWav(const std::filesystem::path& file) const;
};

}  // namespace Sound
