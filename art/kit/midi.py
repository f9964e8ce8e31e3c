"""Written music, played by FluidSynth.

A phrase is a string with one word per quaver: a note ('C5'), several at once ('C4+E4'), '-' to hold the last one and
'.' for a rest. Bar lines are only for the reader.
"""
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from art.kit.synth import RATE, key_of

SOUNDFONT = '/usr/share/sounds/sf2/TimGM6mb.sf2'
CELESTA, GLOCKENSPIEL, MUSIC_BOX, MARIMBA, GUITAR, BASS = 8, 9, 10, 12, 24, 32
PIZZICATO, HARP, STRINGS, CLARINET, FLUTE = 45, 46, 48, 71, 73
DRUMS, DRUM_CHANNEL = None, 9
TICKS = 240  # per quaver
RING_OUT = 8  # quavers


def _variable_length(number):
    data = [number & 127]
    while number := number >> 7:
        data.insert(0, number & 127 | 128)
    return bytes(data)


class Score:
    """`seats` places each instrument from left (-1) to right (1); `swing` delays every second quaver by that share."""

    def __init__(self, tempo, seats, swing=0):
        self.tempo, self.swing = tempo, swing
        self.channels = {DRUMS: DRUM_CHANNEL}
        self.events = []
        free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
        for channel, (instrument, side) in zip(free, seats.items()):
            self.channels[instrument] = channel
            pan, reverb = (0xB0 | channel, 10, round(64 + 63 * side)), (0xB0 | channel, 91, 55)
            self.events += [(0, (0xC0 | channel, instrument)), (0, pan), (0, reverb)]

    def note(self, instrument, start, length, key, velocity):
        """Start and length are in quavers."""
        channel = self.channels[instrument]
        self.events += [(self._tick(start), (0x90 | channel, key, velocity)),
                        (self._tick(start + length) - 12, (0x80 | channel, key, 0))]

    def phrase(self, instrument, start, text, velocity, octave=0):
        words = text.replace('|', ' ').split()
        for place, word in enumerate(words):
            if word in '-.':
                continue
            length = 1
            while words[place + length:place + length + 1] == ['-']:
                length += 1
            for name in word.split('+'):
                self.note(instrument, start + place, length, key_of(name) + 12 * octave, velocity - 8 * (place % 2))

    def played(self):
        """The stereo signal, with the last notes ringing out."""
        with tempfile.TemporaryDirectory() as folder:
            source, target = Path(folder) / 'score.mid', Path(folder) / 'score.raw'
            source.write_bytes(self._midi_file())
            subprocess.run(['fluidsynth', '-niq', '-C0', '-r', str(RATE), '-T', 'raw', '-O', 'float', '-F', target,
                            SOUNDFONT, source], check=True, stdout=subprocess.DEVNULL)
            return np.fromfile(target, np.float32).reshape(-1, 2).astype(float)

    def _tick(self, quaver):
        return round(TICKS * (quaver + self.swing * (quaver % 2 == 1)))

    def _midi_file(self):
        track, now = b'\0\xff\x51\3' + round(60e6 / self.tempo).to_bytes(3, 'big'), 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track += _variable_length(tick - now) + bytes(message)
            now = tick
        track += _variable_length(RING_OUT * TICKS) + b'\xff\x2f\0'
        return struct.pack('>4sIHHH4sI', b'MThd', 6, 0, 1, 2 * TICKS, b'MTrk', len(track)) + track
