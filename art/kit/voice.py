"""Wordless voices: a buzzing source, with a little unsteadiness and breath, through the formants of a mouth."""
import numpy as np

from art.kit.synth import band, coloured_noise, curve, faded, noise, phase_of, wobble

BABY, MOTHER = 1, 1.4  # the length of the throat
# A baby's three formants, and how far the mouth is open.
SOUNDS = {'a': (1150, 2100, 4200, 1), 'e': (950, 2600, 4200, .9), 'i': (560, 3200, 4400, .7),
          'o': (800, 1400, 4000, .9), 'u': (540, 1150, 3900, .65), 'm': (380, 1300, 3300, .45),
          'b': (350, 1000, 3400, .1), 'd': (380, 2500, 4200, .1), 'g': (380, 2000, 3000, .1)}
BANDWIDTHS = (260, 300, 420)
HIGHEST = 7000


def _resonance(frequency, formants):
    gain = band(1, 5000)(frequency)
    for centre, width in zip(formants, BANDWIDTHS):
        gain = gain * centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, width * frequency)
    return gain


def _air(seconds, formants, seed):
    return coloured_noise(seconds, lambda frequency: _resonance(frequency, formants) * band(600, 4500)(frequency), seed)


def exhale(sound, seconds, seed=0):
    """A breath with no voice in it."""
    return _air(seconds, SOUNDS[sound][:3], seed) * curve(seconds, 0, 1, .6, 0)


def say(sounds, seconds, pitches, breath=.12, quiver=(6, .012), size=BABY):
    """One syllable that glides evenly through `sounds` and `pitches`. `quiver` is the vibrato's rate and depth."""
    seed = round(sum(pitches))
    *formants, opening = (curve(seconds, *column) for column in zip(*(SOUNDS[sound] for sound in sounds)))
    formants = [formant / size for formant in formants]
    pitch = curve(seconds, *pitches) * wobble(seconds, *quiver) * (1 + .02 * noise(seconds, 8, 70, seed))
    phase = phase_of(pitch)

    numbers = range(1, int(HIGHEST / min(pitches)) + 1)
    gains = [_resonance(number * pitch, formants) / number ** 1.4 for number in numbers]
    buzz = sum(gain * np.sin(number * phase) for number, gain in zip(numbers, gains)) / np.linalg.norm(gains, axis=0)
    air = _air(seconds, [formant.mean() for formant in formants], seed) * (1 + .6 * np.cos(phase))
    shimmer = 1 + .1 * noise(seconds, 8, 50, seed + 1)
    return faded((buzz + breath * opening * air) * opening * shimmer, min(.04, seconds / 5), min(.2, seconds / 2))
