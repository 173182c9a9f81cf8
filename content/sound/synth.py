"""A small synthesiser: a few soft instruments, and a track to lay their notes on. A sound is a list of samples."""

import array
import math
import random
import wave
from functools import lru_cache

RATE = 22050
TURN = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "C5" or "Bb4"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def softened(samples, attack=0.004, release=0.03):
    """Fades both ends, so that nothing clicks."""
    rise, fall = attack * RATE, release * RATE
    last = len(samples) - 1
    return [sample * min(1, index / rise, (last - index) / fall) for index, sample in enumerate(samples)]


def struck(note, seconds, partials, attack=0.004):
    """Sines that die away: (multiple of the pitch, loudness, decay per second) for each."""
    samples = [0.0] * int(seconds * RATE)
    for multiple, loudness, decay in partials:
        step = TURN * pitch(note) * multiple / RATE
        if step < math.pi:
            samples = [sample + loudness * math.sin(step * index) * math.exp(-decay * index / RATE)
                       for index, sample in enumerate(samples)]
    return softened(samples, attack, seconds / 4)


@lru_cache
def mallet(note):
    return struck(note, 0.7, ((1, 1, 6), (4, 0.22, 22), (9.2, 0.05, 50)))


@lru_cache
def bell(note):
    return struck(note, 1.1, ((1, 0.8, 3.6), (2, 0.25, 6), (3.01, 0.12, 9), (5.4, 0.04, 16)))


@lru_cache
def pluck(note):
    return struck(note, 0.8, ((1, 0.8, 5), (2, 0.4, 8), (3, 0.2, 12), (4, 0.1, 18)))


@lru_cache
def bass(note):
    return struck(note, 1.2, ((1, 1, 2.6), (2, 0.35, 4), (3, 0.08, 7)), attack=0.012)


@lru_cache
def pad(note):
    return struck(note, 3.2, ((1, 0.5, 0.5), (1.004, 0.4, 0.5), (2, 0.08, 1)), attack=0.7)


@lru_cache
def wood(note):
    return struck(note, 0.12, ((1, 1, 42), (2.7, 0.35, 70)), attack=0.002)


@lru_cache
def glide(start, end, seconds):
    """A tone that slides from one note to another: a bubble when it is short, a bird when it is high."""
    count = int(seconds * RATE)
    first, ratio = pitch(start), pitch(end) / pitch(start)
    samples, phase = [], 0
    for index in range(count):
        along = index / count
        phase += TURN * first * ratio ** along / RATE
        samples.append(math.sin(phase) * (1 - along) ** 0.8)
    return softened(samples, 0.006, seconds / 4)


@lru_cache
def breath(seconds, brightness):
    """Noise that swells and fades. `brightness` runs from 0, a rumble, to 1, a hiss."""
    noise = random.Random(7)
    count = int(seconds * RATE)
    samples, rough, smooth = [], 0, 0
    for index in range(count):
        rough += (noise.uniform(-1, 1) - rough) * brightness
        smooth += (rough - smooth) * brightness
        samples.append(smooth / math.sqrt(brightness) * math.sin(math.pi * index / count) ** 2)
    return samples


class Track:
    """With a `loop` length in seconds, whatever rings past the end is heard again at the start."""

    def __init__(self, loop=None, peak=0.5):
        self.samples = [0.0] * int((loop or 0) * RATE)
        self.loops = loop is not None
        self.peak = peak

    def add(self, sound, at=0.0, loudness=1.0):
        start = int(at * RATE)
        if not self.loops:
            self.samples += [0.0] * (start + len(sound) - len(self.samples))
        while sound:
            start %= len(self.samples)
            span = slice(start, start + len(sound))
            mixed = [old + new * loudness for old, new in zip(self.samples[span], sound)]
            self.samples[span] = mixed
            start, sound = start + len(mixed), sound[len(mixed):]
        return self

    def play(self, instrument, notes, step, at=0.0, loudness=1.0):
        """One word of `notes` for each `step` seconds: "." is a rest, and "+" joins a chord."""
        for index, word in enumerate(notes.replace("|", " ").split()):
            for note in word.split("+") if word != "." else ():
                self.add(instrument(note), at + index * step, loudness)
        return self

    def save(self, path):
        gain = self.peak * 32767 / max(map(abs, self.samples))
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(array.array("h", (round(sample * gain) for sample in self.samples)).tobytes())
