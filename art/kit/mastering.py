"""Turns signals into MP3 files of the right length and an even loudness."""
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from art.kit.asset import File
from art.kit.synth import RATE, band, count, faded, filtered, folded

# Levels: the loudest fifth of a second, in decibels below full scale.
MUSIC, SPEECH, NORMAL, SOFT, HUSHED = -12, -14, -18, -22, -29
CEILING = .8  # The encoder overshoots a little.


def loudness(signal):
    """The level of the loudest fifth of a second, with the deep bass that a tablet cannot play left out."""
    window = count(.2)
    power = filtered(signal, band(100, RATE)).reshape(len(signal), -1) ** 2
    energy = np.cumsum(np.pad(power.mean(axis=1), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(signal, level):
    if not signal.any():
        raise ValueError('the sound is silent')
    return signal * min(10 ** ((level - loudness(signal)) / 20), CEILING / abs(signal).max())


def fitted(signal, seconds):
    """Ends the signal within `seconds`. Only a faint tail may be lost."""
    if abs(signal[count(seconds):]).max(initial=0) > .03 * abs(signal).max():
        raise ValueError(f'the sound is still loud after {seconds} s')
    return faded(signal[:count(seconds)], .001, .015)


def encoded(signal):
    """The encoder gets a real file, so that it can go back and write the tag that makes loops gapless."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / 'sound.wav', Path(folder) / 'sound.mp3'
        with wave.open(str(source), 'wb') as file:
            file.setparams((signal[0].size, 2, RATE, len(signal), 'NONE', ''))
            file.writeframes(np.round(signal * 32767).astype('<i2').tobytes())
        subprocess.run(['lame', '--quiet', '-V4', '--resample', '44.1', source, target], check=True)
        return target.read_bytes()


def clip(name, make, seconds, level=NORMAL):
    """A sound that plays once and is over within `seconds`, when the game may cut it off."""
    return File(f'{name}.mp3', lambda: encoded(levelled(fitted(make(), seconds), level)))


def loop(name, make, seconds, level=SOFT):
    """A sound that repeats every `seconds`."""
    return File(f'{name}.mp3', lambda: encoded(levelled(folded(make(), seconds), level)))
