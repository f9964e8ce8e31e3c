"""Tones, noise and the ways to shape and join them. A signal is a numpy array of samples; times are in seconds."""
import numpy as np

RATE = 44100
STEPS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(count(seconds)) / RATE


def key_of(note):
    """The MIDI key of a note such as 'C5', 'F#4' or 'Bb3'."""
    return 12 * (int(note[-1]) + 1) + STEPS[note[0]] + {'': 0, '#': 1, 'b': -1}[note[1:-1]]


def hertz(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def curve(seconds, *values):
    """Eases through evenly spaced values."""
    place = np.linspace(0, len(values) - 1, count(seconds))
    eased = np.floor(place) + (1 - np.cos(np.pi * (place % 1))) / 2
    return np.interp(eased, np.arange(len(values)), values)


def wobble(seconds, rate, depth):
    """A factor that swings about 1, for vibrato and tremolo."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def faded(signal, rise=.003, fall=.01):
    time = np.arange(len(signal)) / RATE
    gain = np.sin(np.pi / 2 * np.minimum(time / rise, 1)) * np.sin(np.pi / 2 * np.minimum(time[::-1] / fall, 1))
    return (signal.T * gain ** 2).T


def struck(signal, rise=.002):
    """Starts at once and dies away over the signal's length."""
    return faded(signal * np.exp(-np.linspace(0, 6, len(signal))), rise)


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, harmonics=(1,)):
    """A tone that follows a curve of frequencies."""
    phase = phase_of(pitch)
    return sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))


def ring(pitch, seconds, modes):
    """A struck body. Each mode is (frequency ratio, gain, share of the time for which it rings)."""
    return mix(*((0, gain * struck(np.sin(2 * np.pi * pitch * ratio * clock(seconds * share))))
                 for ratio, gain, share in modes))


def filtered(signal, response):
    """Applies a gain by frequency. The signal is taken as a circle, so a loop stays a loop."""
    gains = response(np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-3)
    return np.fft.irfft(np.fft.rfft(signal.T) * gains, len(signal)).T


def band(low, high):
    return lambda frequency: ((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6)) ** -.5


def coloured_noise(seconds, response, seed=0):
    """Noise about as loud as a tone. Its end joins its start."""
    signal = filtered(np.random.default_rng(seed).standard_normal(count(seconds)), response)
    return signal / signal.std() / 2


def noise(seconds, low, high, seed=0):
    return coloured_noise(seconds, band(low, high), seed)


def mix(*cues):
    """Lays (start, signal) pairs over each other."""
    length = max(count(start) + len(signal) for start, signal in cues)
    result = np.zeros((length, *cues[0][1].shape[1:]))
    for start, signal in cues:
        result[count(start):count(start) + len(signal)] += signal
    return result


def series(gap, signals):
    return mix(*((index * gap, signal) for index, signal in enumerate(signals)))


def scatter(seconds, number, grain, seed=0):
    """Many small sounds at uneven times and strengths. `grain` makes one from a chance value between 0 and 1."""
    chance = np.random.default_rng(seed)
    starts = (np.arange(number) + chance.random(number)) * seconds / number
    return mix(*((start, chance.uniform(.3, 1) * grain(chance.random())) for start in starts))


def swelling(signal, *gains):
    return signal * curve(len(signal) / RATE, *gains)


def in_room(signal, seconds=.3, wet=.2):
    """Adds a reverberation that lasts `seconds`."""
    echo = struck(noise(seconds, 300, 6000, seed=7), rise=.015)
    length = len(signal) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo / np.linalg.norm(echo), size))[:length]
    return mix((0, signal), (0, wet * tail))


def folded(signal, seconds):
    """A loop of exactly this length: whatever rings on past the end is mixed into the start."""
    length = count(seconds)
    result = np.zeros((length, *signal.shape[1:]))
    for start in range(0, len(signal), length):
        piece = signal[start:start + length]
        result[:len(piece)] += piece
    return result
