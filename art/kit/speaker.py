"""Spoken words, from Festival."""
import subprocess
import tempfile
import threading
from pathlib import Path

import numpy as np

from art.kit.synth import RATE, count, faded

# Left to itself, Festival runs through a comma that comes after a single word. It also speaks too fast for a child.
SET_UP = """(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree simple_phrase_cart_tree)
(set! hts_engine_params (append hts_engine_params '(("-r" 0.85))))"""


class Speaker:
    """Speaks a fixed set of texts. Festival is slow to start, so the first request records them all.

    Only what comes before a comma is kept: the rest is there to give the first word a clear, unhurried tone.
    `lexicon` gives words their syllables, each a pair of phones and stress.
    """

    def __init__(self, texts, lexicon):
        self._texts, self._lexicon = list(texts), lexicon
        self._recordings = {}
        self._lock = threading.Lock()

    def say(self, text):
        with self._lock:
            if not self._recordings:
                self._record()
        return self._recordings[text]

    def _record(self):
        script = [SET_UP]
        for word, syllables in self._lexicon.items():
            entry = ' '.join(f'(({phones}) {stress})' for phones, stress in syllables)
            script.append(f'(lex.add.entry \'("{word}" nil ({entry})))')
        for index, text in enumerate(self._texts):
            script.append(f'(set! said (SynthText "{text}")) (utt.save.wave said "{index}.wav" \'riff)'
                          f'(utt.save.segs said "{index}.segs")')
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            (folder / 'script.scm').write_text('\n'.join(script))
            subprocess.run(['festival', '-b', 'script.scm'], cwd=folder, check=True)
            self._recordings = {text: _first_phrase(folder / f'{index}.wav', folder / f'{index}.segs')
                                for index, text in enumerate(self._texts)}


def _first_phrase(wave, segments):
    """What lies between the first two pauses, with a margin for the consonants at either end."""
    raw = subprocess.run(['sox', '-V1', wave, '-t', 'f32', '-', 'gain', '-6', 'highpass', '90', 'rate', str(RATE)],
                         check=True, stdout=subprocess.PIPE).stdout
    rows = [line.split() for line in segments.read_text().splitlines()[1:]]
    ends, phones = [float(row[0]) for row in rows], [row[2] for row in rows]
    start, end = max(ends[0] - .04, 0), ends[phones.index('pau', 1) - 1] + .07
    return faded(_without_pops(np.frombuffer(raw, np.float32)[count(start):count(end)].astype(float)), .015, .04)


def _without_pops(signal):
    """The voice now and then bursts out on a single consonant; this ducks whatever stands far above the word."""
    window = np.hanning(count(.012))
    level = np.sqrt(np.convolve(signal ** 2, window / window.sum(), 'same'))
    return signal / (1 + (level / (1.4 * np.percentile(level, 85))) ** 6) ** (1 / 6)
