// The 25 sound effects and the six music themes, synthesised: clicks and blips for the menus,
// zaps for the guns, buzzes for wings, splashes and gurgles for the water and the crawlers,
// and short looping tunes for the menu and the five terrain sets.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/OggWriter.h"
#include "tools/datagen/Rng.h"

#include <cstdio>
#include <functional>

namespace datagen {

namespace {

// Packs the arguments into a voice and leaves pan, tremolo, vibrato and wrap at their defaults.
// Callers that need those set them on the returned copy before passing it to Track::Add. A decay
// of 0 holds the level after the attack, which the steady wing and crawling sounds use.
ToneVoice Tone(float start, float length, float from, float to, Wave wave, float amp, float attack, float decay)
{
    ToneVoice v;
    v.start = start;
    v.length = length;
    v.fromHz = from;
    v.toHz = to;
    v.wave = wave;
    v.amplitude = amp;
    v.attack = attack;
    v.decay = decay;
    return v;
}

// The argument order differs from Tone: the amplitude comes straight after the length, and the
// low-pass limit comes before the high-pass one. A limit of 0 switches that filter off. The seed
// fixes the noise, so a rebuild gives the same samples; layers within one effect take different
// seeds so that they don't repeat each other.
NoiseVoice Noise(float start, float length, float amp, float attack, float decay, float lowpass, float highpass,
                 uint32_t seed)
{
    NoiseVoice v;
    v.start = start;
    v.length = length;
    v.amplitude = amp;
    v.attack = attack;
    v.decay = decay;
    v.lowpassHz = lowpass;
    v.highpassHz = highpass;
    v.seed = seed;
    return v;
}

// One row of the effects table. The name becomes the file name, seconds fixes the track length,
// and make adds voices to an empty track of that length. These voices don't wrap, so whatever ran
// past the end would be dropped.
struct Effect {
    const char* name;
    float seconds;
    std::function<void(Track&)> make;
};

// Row order matters, because WriteSounds numbers the files in this order and a row put in the
// middle shifts the numbers of those after it. Amplitudes count only relative to the other voices
// of the same effect, since each track is normalised afterwards.
std::vector<Effect> Effects()
{
    return {
        {"MenuSound", 0.1f,
         [](Track& t) {
             t.Add(Tone(0, 0.09f, 1320, 1320, Wave::Sine, 0.5f, 0.003f, 0.03f));
             // 1980 Hz is one and a half times 1320 Hz, a fifth above, and its shorter decay makes
             // it colour mainly the start of the click.
             t.Add(Tone(0, 0.09f, 1980, 1980, Wave::Sine, 0.15f, 0.003f, 0.02f));
         }},
        {"menutoggle", 0.08f,
         [](Track& t) {
             t.Add(Noise(0, 0.02f, 0.6f, 0.001f, 0.005f, 6000, 0, 11));
             t.Add(Tone(0, 0.06f, 900, 700, Wave::Square, 0.25f, 0.001f, 0.02f));
         }},
        {"BeeToFlower", 0.32f,
         [](Track& t) {
             t.Add(Tone(0, 0.25f, 660, 990, Wave::Sine, 0.4f, 0.005f, 0.08f));
             // Starts 0.05 s late at the pitch the first sweep is heading for, so the two overlap
             // as one rising call that ends at 0.30 s, inside the 0.32 s track.
             t.Add(Tone(0.05f, 0.25f, 990, 1320, Wave::Sine, 0.3f, 0.005f, 0.08f));
         }},
        {"BeeToEnemy", 0.22f,
         [](Track& t) {
             t.Add(Noise(0, 0.18f, 0.7f, 0.001f, 0.05f, 2500, 0, 12));
             t.Add(Tone(0, 0.2f, 180, 60, Wave::Sine, 0.7f, 0.001f, 0.06f));
         }},
        {"EnemyToBee", 0.32f,
         [](Track& t) {
             t.Add(Tone(0, 0.3f, 1000, 180, Wave::Square, 0.35f, 0.002f, 0.12f));
             t.Add(Noise(0, 0.25f, 0.3f, 0.001f, 0.08f, 4000, 0, 13));
         }},
        {"Player_gun_01", 0.13f, [](Track& t) { t.Add(Tone(0, 0.12f, 1800, 500, Wave::Saw, 0.35f, 0.001f, 0.04f)); }},
        {"Player_gun_02", 0.2f,
         [](Track& t) {
             t.Add(Tone(0, 0.18f, 1200, 250, Wave::Square, 0.35f, 0.001f, 0.06f));
             t.Add(Tone(0, 0.18f, 600, 125, Wave::Sine, 0.3f, 0.001f, 0.06f));
         }},
        {"Player_gun_03", 0.62f,
         [](Track& t) {
             // Six shots 0.1 s apart, each 0.06 s long, which leaves 0.04 s of silence between
             // them; the last ends at 0.56 s. Adding k to the seed gives each shot its own noise.
             for (int k = 0; k < 6; ++k) {
                 t.Add(Noise(0.1f * k, 0.06f, 0.6f, 0.001f, 0.02f, 5000, 0, 20 + k));
                 t.Add(Tone(0.1f * k, 0.06f, 400, 200, Wave::Square, 0.2f, 0.001f, 0.02f));
             }
         }},
        {"Player_gun_04", 0.62f,
         [](Track& t) {
             t.Add(Noise(0, 0.6f, 0.5f, 0.05f, 0.25f, 1500, 0, 14));
             t.Add(Tone(0, 0.5f, 90, 220, Wave::Saw, 0.2f, 0.02f, 0.3f));
         }},
        {"Enemy_gun_01", 0.16f, [](Track& t) { t.Add(Tone(0, 0.15f, 500, 900, Wave::Triangle, 0.45f, 0.002f, 0.06f)); }},
        {"Enemy_gun_02", 0.16f,
         [](Track& t) {
             // With both limits set, the noise is confined to a band of roughly 800 to 3000 Hz.
             t.Add(Noise(0, 0.15f, 0.5f, 0.002f, 0.05f, 3000, 800, 15));
             t.Add(Tone(0, 0.12f, 300, 500, Wave::Square, 0.15f, 0.002f, 0.05f));
         }},
        {"Enemy_gun_03", 0.27f,
         [](Track& t) {
             ToneVoice v = Tone(0, 0.25f, 320, 140, Wave::Sine, 0.6f, 0.005f, 0.1f);
             // The pitch wobbles 30 times a second by a tenth either way, so near the start it
             // moves between about 288 and 352 Hz.
             v.vibratoHz = 30;
             v.vibratoDepth = 0.1f;
             t.Add(v);
         }},
        {"Enemy_gun_04", 0.42f,
         [](Track& t) {
             t.Add(Noise(0, 0.4f, 0.6f, 0.002f, 0.12f, 900, 0, 16));
             t.Add(Tone(0, 0.4f, 90, 40, Wave::Sine, 0.8f, 0.002f, 0.15f));
         }},
        {"Strekozoid_Wings", 0.8f,
         [](Track& t) {
             ToneVoice v = Tone(0, 0.8f, 110, 118, Wave::Saw, 0.35f, 0.05f, 0);
             // The beat of the wings comes from the tremolo: 32 times a second the level dips from
             // full to 1 - 0.7 = 0.3 of it. The saw itself has no decay, so the buzz stays even.
             v.tremoloHz = 32;
             v.tremoloDepth = 0.7f;
             t.Add(v);
         }},
        {"Bugs_Wings", 0.6f,
         [](Track& t) {
             ToneVoice v = Tone(0, 0.6f, 170, 165, Wave::Saw, 0.3f, 0.04f, 0);
             v.tremoloHz = 45;
             v.tremoloDepth = 0.6f;
             t.Add(v);
         }},
        {"brook", 2.0f,
         [](Track& t) {
             NoiseVoice n = Noise(0, 2.0f, 0.35f, 0.2f, 0, 1200, 200, 17);
             t.Add(n);
             // A fixed seed places the bubbles identically on every run. Each bubble draws its
             // pitch, start and pan in that order, so adding or moving a draw changes all the
             // bubbles after it.
             Rng rng(99);
             for (int k = 0; k < 24; ++k) {
                 float f = rng.Range(400, 1200);
                 // The latest start is 1.9 s and a bubble lasts 0.04 s, so it still fits into the
                 // 2 s track. The pitch rises by 1.6, for example from 500 to 800 Hz.
                 ToneVoice b = Tone(rng.Range(0, 1.9f), 0.04f, f, f * 1.6f, Wave::Sine, 0.12f, 0.003f, 0.015f);
                 b.pan = rng.Range(-0.6f, 0.6f);
                 t.Add(b);
             }
         }},
        {"GetBonus", 0.34f,
         [](Track& t) {
             // MIDI notes with steps of 4, 3 and 5 semitones: a major chord climbing to its
             // octave. Notes start every 0.07 s but last 0.12 s, so neighbours overlap.
             const int notes[4] = {84, 88, 91, 96};
             for (int k = 0; k < 4; ++k)
                 t.Add(Tone(0.07f * k, 0.12f, NoteHz(notes[k]), NoteHz(notes[k]), Wave::Square, 0.22f, 0.002f, 0.05f));
         }},
        {"TakeHoney", 0.55f,
         [](Track& t) {
             t.Add(Tone(0, 0.5f, 880, 880, Wave::Sine, 0.4f, 0.003f, 0.2f));
             // Three times the 880 Hz base at a quarter of its amplitude, fading twice as fast,
             // which gives a bell-like strike.
             t.Add(Tone(0, 0.5f, 2640, 2640, Wave::Sine, 0.1f, 0.003f, 0.1f));
             t.Add(Tone(0.08f, 0.45f, 1320, 1320, Wave::Sine, 0.3f, 0.003f, 0.18f));
         }},
        {"DestroyedFlower", 0.52f,
         [](Track& t) {
             t.Add(Tone(0, 0.5f, 700, 200, Wave::Triangle, 0.4f, 0.005f, 0.3f));
             t.Add(Noise(0, 0.3f, 0.15f, 0.01f, 0.1f, 2000, 0, 18));
         }},
        {"Bee_To_bad_mush", 0.32f,
         [](Track& t) {
             ToneVoice v = Tone(0, 0.3f, 220, 90, Wave::Sine, 0.6f, 0.005f, 0.12f);
             v.vibratoHz = 18;
             v.vibratoDepth = 0.3f;
             t.Add(v);
             t.Add(Noise(0, 0.15f, 0.3f, 0.002f, 0.05f, 800, 0, 19));
         }},
        {"bad_mush_destroy", 0.42f,
         [](Track& t) {
             t.Add(Noise(0, 0.4f, 0.7f, 0.001f, 0.1f, 3000, 0, 21));
             t.Add(Tone(0, 0.1f, 400, 80, Wave::Square, 0.4f, 0.001f, 0.04f));
             // Five short crackles after the main burst, at 0.12 to 0.32 s, with everything below
             // about 1500 Hz thinned out so that they stand clear of its tail.
             for (int k = 0; k < 5; ++k)
                 t.Add(Noise(0.12f + 0.05f * k, 0.02f, 0.3f, 0.001f, 0.006f, 7000, 1500, 30 + k));
         }},
        {"Enemy_ZZZ", 1.0f,
         [](Track& t) {
             ToneVoice v = Tone(0, 1.0f, 95, 85, Wave::Saw, 0.3f, 0.3f, 0);
             // Three slow swells in the one second of sound, each dipping to 0.2 of the level.
             v.tremoloHz = 3;
             v.tremoloDepth = 0.8f;
             t.Add(v);
             t.Add(Noise(0, 1.0f, 0.1f, 0.3f, 0, 600, 0, 22));
         }},
        {"Bugs_Legs", 0.42f,
         [](Track& t) {
             for (int k = 0; k < 8; ++k)
                 t.Add(Noise(0.05f * k, 0.015f, 0.5f, 0.001f, 0.004f, 6000, 1500, 40 + k));
         }},
        {"Slug_Move", 0.62f,
         [](Track& t) {
             ToneVoice v = Tone(0, 0.6f, 140, 110, Wave::Sine, 0.4f, 0.05f, 0);
             v.tremoloHz = 7;
             v.tremoloDepth = 0.6f;
             t.Add(v);
             t.Add(Noise(0, 0.6f, 0.15f, 0.05f, 0, 500, 0, 23));
         }},
        {"WaterBugs_Legs", 0.46f,
         [](Track& t) {
             for (int k = 0; k < 6; ++k) {
                 t.Add(Noise(0.07f * k, 0.04f, 0.4f, 0.001f, 0.012f, 3000, 0, 50 + k));
                 t.Add(Tone(0.07f * k, 0.04f, 600, 900, Wave::Sine, 0.2f, 0.001f, 0.015f));
             }
         }},
    };
}

// The themes table in WriteSounds fills these fields by position, so a new or moved field needs
// every row changed with it.
struct ThemeStyle {
    const char* name;
    float bpm;
    int root;     // MIDI note of the key
    bool minor;
    Wave lead;
    Wave bass;
    bool drums;
    uint32_t seed;
};

// Four bars, looping: pads, bass, a melody from the chord tones, light drums.
Track MakeTheme(const ThemeStyle& s)
{
    const float beat = 60.0f / s.bpm;
    const int bars = 4;
    // Sixteen beats exactly, so tails that wrap past the end land in time with the first bar. At
    // 120 bpm a beat is 0.5 s and the loop 8 s.
    Track t(beat * 4 * bars);
    const int major[7] = {0, 2, 4, 5, 7, 9, 11}, minor[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = s.minor ? minor : major;
    // Degrees count from 0: a major theme plays the chords on its first, sixth, fourth and fifth
    // notes, while a minor one ends on the seventh.
    const int progression[4] = {0, s.minor ? 5 : 5, 3, s.minor ? 6 : 4}; // scale degrees
    // Serves the melody alone; the drums carry seeds of their own, so switching them on or off
    // leaves the tune unchanged.
    Rng rng(s.seed);
    // Turns a scale degree into a MIDI note, carrying whole sevens into the octave. With root 60
    // in major, degree 9 gives d = 2 and one octave up: 60 + 12 + 4 = 76. The double modulo keeps
    // d in 0..6 for negative degrees too, so -1 gives 59, the note just below the root.
    auto degreeNote = [&](int degree, int octave) {
        int d = ((degree % 7) + 7) % 7;
        return s.root + 12 * (octave + (degree - d) / 7) + scale[d];
    };
    for (int bar = 0; bar < bars; ++bar) {
        float t0 = static_cast<float>(bar) * 4 * beat;
        int chord = progression[bar];
        // Every second degree stacks a triad: in C major, chord 5 takes degrees 5, 7 and 9, which
        // are notes 69, 72 and 76.
        for (int k = 0; k < 3; ++k) {
            // The extra 0.3 s covers the next chord's 0.25 s attack, so there is no dip between
            // bars. In the last bar it wraps round and covers the attack of the first.
            ToneVoice pad = Tone(t0, 4 * beat + 0.3f, NoteHz(degreeNote(chord + 2 * k, 0)), NoteHz(degreeNote(chord + 2 * k, 0)),
                                 k == 0 ? Wave::Triangle : Wave::Sine, 0.07f, 0.25f, 0);
            pad.pan = static_cast<float>(k - 1) * 0.5f;
            pad.wrap = true;
            t.Add(pad);
        }
        for (int b = 0; b < 4; ++b) {
            float tb = t0 + static_cast<float>(b) * beat;
            // Two octaves below the root's octave, with the second and fourth beats seven
            // semitones higher, a fifth above the chord's note.
            int bassNote = degreeNote(chord, -2) + (b % 2 ? 7 : 0);
            ToneVoice bass = Tone(tb, beat * 0.9f, NoteHz(bassNote), NoteHz(bassNote), s.bass, 0.22f, 0.005f, beat * 0.5f);
            bass.wrap = true;
            t.Add(bass);
            if (s.drums) {
                if (b % 2 == 0) {
                    ToneVoice kick = Tone(tb, 0.25f, 120, 40, Wave::Sine, 0.5f, 0.002f, 0.08f);
                    kick.wrap = true;
                    t.Add(kick);
                } else {
                    // Bar and beat go into the seed so that no two snare hits in a theme share the
                    // same noise. The hats start 100 higher, clear of the snare's 0 to 15.
                    NoiseVoice snare = Noise(tb, 0.2f, 0.25f, 0.001f, 0.05f, 5000, 400, s.seed + bar * 4 + b);
                    snare.wrap = true;
                    t.Add(snare);
                }
                for (int h = 0; h < 2; ++h) {
                    NoiseVoice hat = Noise(tb + h * beat / 2, 0.05f, 0.08f, 0.001f, 0.012f, 0, 6000, s.seed + 100 + bar * 8 + b * 2 + h);
                    hat.pan = 0.3f;
                    hat.wrap = true;
                    t.Add(hat);
                }
            }
            // The melody: one or two notes a beat from the chord and its neighbours.
            int notes = rng.Chance(0.4f) ? 2 : 1;
            for (int n = 0; n < notes; ++n) {
                // A rest skips the remaining draws but keeps its slot, because the start time
                // comes from n and not from the notes already played.
                if (rng.Chance(0.15f))
                    continue;
                int step = rng.Int(0, 3);
                int sharp = rng.Chance(0.25f) ? 1 : 0;
                // Two degrees per step stay on chord tones; the extra one moves to the next note
                // of the scale, not up a semitone, so the melody stays in key.
                int degree = chord + 2 * step + sharp;
                float len = beat / static_cast<float>(notes);
                float hz = NoteHz(degreeNote(degree, 1));
                ToneVoice lead = Tone(tb + len * static_cast<float>(n), len * 0.95f, hz, hz, s.lead, 0.16f, 0.01f, len * 0.7f);
                lead.vibratoHz = 5;
                lead.vibratoDepth = 0.004f;
                lead.pan = -0.2f;
                lead.wrap = true;
                t.Add(lead);
            }
        }
    }
    t.Normalize(0.8f);
    return t;
}

} // namespace

void WriteSounds(Context& ctx)
{
    int serial = 0x4F52560;
    // The range-for keeps the returned vector alive for the whole loop, so the reference stays
    // valid.
    for (const Effect& e : Effects()) {
        Track t(e.seconds);
        e.make(t);
        // Must follow make, which sets the raw level, and precede encoding. It brings quiet and
        // loud effects to the same peak.
        t.Normalize(0.85f);
        ctx.out.Write(std::string("DATA/sound/") + e.name + ".ogg", EncodeOgg(t, 0.2f, serial++));
    }
    const ThemeStyle themes[6] = {
        {"theme_menu", 96, 60, false, Wave::Triangle, Wave::Sine, false, 501},
        {"theme_1", 120, 62, false, Wave::Square, Wave::Triangle, true, 502},
        {"theme_2", 108, 57, true, Wave::Triangle, Wave::Triangle, true, 503},
        {"theme_3", 100, 55, true, Wave::Sine, Wave::Saw, true, 504},
        {"theme_4", 126, 64, false, Wave::Square, Wave::Sine, true, 505},
        {"theme_5", 112, 52, true, Wave::Saw, Wave::Triangle, true, 506},
    };
    // The serial runs on from the effects, so no two files of this run share a number.
    for (const ThemeStyle& s : themes)
        ctx.out.Write(std::string("DATA/sound/") + s.name + ".ogg", EncodeOgg(MakeTheme(s), 0.1f, serial++));
}

} // namespace datagen
