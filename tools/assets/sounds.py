"""The cabinet's sounds, synthesised: square and triangle voices with envelopes, coin
chimes and filtered noise, in the spirit of an arcade machine. 16-bit mono at 22050 Hz,
normalised, with short fades so nothing clicks.
"""

import io
import wave

import numpy as np

RATE = 22050
PEAK = 0.89                      # about -1 dBFS


def _t(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def note(name):
    """Frequency of a note name such as 'C5' or 'F#4'."""
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9,
             "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave + 1) - 69) / 12)


def square(freq, seconds, duty=0.5):
    phase = np.cumsum(np.broadcast_to(freq, _t(seconds).shape) / RATE)
    return np.where(np.mod(phase, 1.0) < duty, 1.0, -1.0)


def triangle(freq, seconds):
    phase = np.cumsum(np.broadcast_to(freq, _t(seconds).shape) / RATE)
    return 4 * np.abs(np.mod(phase, 1.0) - 0.5) - 1


def sine(freq, seconds):
    phase = np.cumsum(np.broadcast_to(freq, _t(seconds).shape) / RATE)
    return np.sin(2 * np.pi * phase)


def envelope(seconds, attack=0.005, decay=0.1, sustain=0.6, release=0.05):
    n = len(_t(seconds))
    t = _t(seconds)
    env = np.ones(n) * sustain
    a = t < attack
    env[a] = t[a] / attack
    d = (t >= attack) & (t < attack + decay)
    env[d] = 1 - (1 - sustain) * (t[d] - attack) / decay
    r = t > seconds - release
    env[r] *= np.clip((seconds - t[r]) / release, 0, 1)
    return env


def expdecay(seconds, tau):
    return np.exp(-_t(seconds) / tau)


def lowpass(x, cutoff):
    """One-pole low-pass filter."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def noise(seconds, seed):
    return np.random.default_rng(seed).random(len(_t(seconds))) * 2 - 1


def place(total_seconds, parts):
    """Mix (start_seconds, signal) pairs into one buffer."""
    out = np.zeros(len(_t(total_seconds)))
    for start, sig in parts:
        i = int(round(start * RATE))
        j = min(len(out), i + len(sig))
        out[i:j] += sig[:j - i]
    return out


def chime(freq, seconds, tau=0.12):
    """A struck coin: a fundamental with two bright inharmonic partials."""
    s = sine(freq, seconds) + 0.5 * sine(freq * 2.76, seconds) * expdecay(seconds, tau * 0.5) \
        + 0.25 * sine(freq * 5.4, seconds) * expdecay(seconds, tau * 0.3)
    return s * expdecay(seconds, tau)


def voice(freq, seconds, shape="square", duty=0.5, **env):
    osc = square(freq, seconds, duty) if shape == "square" else triangle(freq, seconds)
    return osc * envelope(seconds, **env)


def finish(x, fade_in=0.003, fade_out=0.012, loop=False):
    if not loop:
        n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
        x = x.copy()
        x[:n_in] *= np.linspace(0, 1, n_in)
        x[-n_out:] *= np.linspace(1, 0, n_out)
    peak = np.max(np.abs(x))
    return x * (PEAK / peak) if peak > 0 else x


def wav_bytes(x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    return buf.getvalue()


# -- the sounds -------------------------------------------------------------------
CARD_PITCHES = ["C6", "D6", "E6", "G6", "A6"]


def card_flip(position):
    """A card snapping over: a burst of filtered noise and a short tick, pitched by its
    place on the table."""
    dur = 0.14
    snap = lowpass(noise(dur, 100 + position), 3500) * expdecay(dur, 0.018)
    tick = voice(note(CARD_PITCHES[position]), dur, "triangle", attack=0.002, decay=0.05, sustain=0.0,
                 release=0.02) * 0.6
    return finish(snap * 1.6 + tick)


def click():
    dur = 0.07
    return finish(voice(1250, dur, "square", 0.3, attack=0.001, decay=0.04, sustain=0.0, release=0.02)
                  + 0.3 * lowpass(noise(dur, 7), 5000) * expdecay(dur, 0.008))


def click_double():
    dur = 0.14
    sweep = np.linspace(700, 1700, len(_t(dur)))
    return finish(square(sweep, dur, 0.35) * envelope(dur, 0.002, 0.08, 0.2, 0.04))


def coin_drop():
    dur = 0.5
    return finish(place(dur, [(0.0, chime(2637, 0.45, 0.1)), (0.09, chime(3136, 0.38, 0.09) * 0.8),
                              (0.0, lowpass(noise(0.02, 11), 6000) * 0.4)]))


def swoosh():
    dur = 0.36
    n = noise(dur, 21)
    env = np.sin(np.pi * np.clip(_t(dur) / dur, 0, 1)) ** 2
    # a rising band: difference of two low-passes whose cut-off climbs
    out = np.zeros_like(n)
    for k, (lo, hi) in enumerate(((400, 1400), (900, 2800), (1600, 4600))):
        seg = slice(k * len(n) // 3, (k + 1) * len(n) // 3)
        out[seg] = (lowpass(n, hi) - lowpass(n, lo))[seg]
    return finish(lowpass(out, 4000) * env)


def exit_chime():
    dur = 0.55
    return finish(place(dur, [(0.0, voice(note("G5"), 0.25, "triangle", decay=0.2, sustain=0.2, release=0.05)),
                              (0.18, voice(note("C5"), 0.37, "triangle", decay=0.3, sustain=0.2, release=0.1))]))


def refusal():
    dur = 0.32
    buzz = square(118, dur, 0.5) + square(124, dur, 0.5)
    gate = np.where(np.mod(_t(dur), 0.16) < 0.12, 1.0, 0.0)
    return finish(lowpass(buzz * gate, 1800) * envelope(dur, 0.004, 0.1, 0.8, 0.04))


def arpeggio(notes, step, tail, shape="square", duty=0.5):
    dur = step * (len(notes) - 1) + tail
    parts = [(i * step, voice(note(n), tail if i == len(notes) - 1 else step * 1.4, shape, duty,
                              decay=0.08, sustain=0.5, release=0.04)) for i, n in enumerate(notes)]
    return place(dur, parts)


def chord(notes, seconds, shape="square", duty=0.5, vibrato=0.0):
    t = _t(seconds)
    out = np.zeros(len(t))
    for n in notes:
        f = note(n) * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t))
        osc = square(f, seconds, duty) if shape == "square" else triangle(f, seconds)
        out += osc
    return out * envelope(seconds, 0.01, 0.25, 0.55, seconds * 0.4)


def double_win():
    return finish(arpeggio(["C5", "E5", "G5", "C6"], 0.08, 0.32, duty=0.25))


def double_lose():
    dur = 0.8
    f = np.concatenate([np.full(len(_t(0.2)), note("G4")), np.full(len(_t(0.2)), note("F#4")),
                        np.full(len(_t(0.2)), note("F4")),
                        note("E4") * np.linspace(1, 0.82, len(_t(dur)) - 3 * len(_t(0.2)))])
    return finish(triangle(f, dur) * envelope(dur, 0.005, 0.2, 0.7, 0.25) * 0.9
                  + 0.25 * square(f / 2, dur, 0.5) * envelope(dur, 0.005, 0.2, 0.5, 0.25))


def sparkle(seconds, start, seed, count):
    rng = np.random.default_rng(seed)
    parts = []
    for _ in range(count):
        parts.append((start + rng.random() * (seconds - start - 0.3),
                      chime(2000 + rng.random() * 2200, 0.28, 0.06) * 0.25))
    return place(seconds, parts)


def big_fanfare():
    dur = 2.0
    lead = arpeggio(["C5", "E5", "G5", "C6", "E6", "G6"], 0.09, 0.2, duty=0.25)
    bass = arpeggio(["C3", "G3", "C4"], 0.15, 0.2, "triangle")
    hold = chord(["C5", "E5", "G5", "C6"], 1.3, duty=0.25, vibrato=0.006) * 0.45
    hold_bass = chord(["C3"], 1.3, "triangle") * 0.8
    return finish(place(dur, [(0, lead), (0, bass * 0.8), (0.6, hold), (0.6, hold_bass)])
                  + sparkle(dur, 0.6, 5, 9))


def win_fanfare():
    dur = 1.2
    lead = arpeggio(["G4", "C5", "E5", "G5"], 0.1, 0.15, duty=0.25)
    hold = chord(["E5", "G5", "C6"], 0.75, duty=0.25, vibrato=0.005) * 0.5
    return finish(place(dur, [(0, lead), (0.42, hold), (0.42, chord(["C3"], 0.75, "triangle") * 0.7)])
                  + sparkle(dur, 0.4, 8, 5))


def no_credits():
    dur = 0.95
    return finish(place(dur, [(0.0, voice(note("E4"), 0.3, "triangle", decay=0.1, sustain=0.6, release=0.08)),
                              (0.28, voice(note("C4"), 0.3, "triangle", decay=0.1, sustain=0.6, release=0.08)),
                              (0.56, voice(note("A3"), 0.39, "triangle", decay=0.2, sustain=0.5, release=0.2))])
                  + 0.2 * place(dur, [(0.56, voice(note("A2"), 0.39, "square", 0.5, decay=0.2, sustain=0.4,
                                                   release=0.2))]))


def no_win():
    dur = 0.26
    return finish(voice(note("A2"), dur, "triangle", attack=0.004, decay=0.12, sustain=0.4, release=0.1)
                  + 0.2 * voice(note("A3"), dur, "square", 0.5, attack=0.004, decay=0.05, sustain=0.0,
                                release=0.1))


def coin_ticks():
    """A seamless loop: four coin ticks in 0.4 s, each dying out before the next."""
    dur = 0.4
    tick = chime(2800, 0.09, 0.018) * np.minimum(1, _t(0.09) / 0.002)
    parts = [(i * 0.1, tick * (1.0 if i % 2 == 0 else 0.8)) for i in range(4)]
    return finish(place(dur, parts), loop=True)


def all_sounds():
    """file name -> samples"""
    out = {"card_%d.wav" % (i + 1): card_flip(i) for i in range(5)}
    out.update({
        "button_click.wav": click(), "button_double.wav": click_double(), "coin_drop.wav": coin_drop(),
        "draw_swoosh.wav": swoosh(), "exit_chime.wav": exit_chime(), "refusal.wav": refusal(),
        "double_win.wav": double_win(), "double_lose.wav": double_lose(), "double_five.wav": big_fanfare(),
        "win_fanfare.wav": win_fanfare(), "no_credits.wav": no_credits(), "no_win.wav": no_win(),
        "coin_ticks.wav": coin_ticks(),
    })
    return out
