"""The main tune, the lullaby and the title jingle."""
from art.kit.mastering import MUSIC, SPEECH, clip, loop
from art.kit.midi import (BASS, CELESTA, CLARINET, DRUMS, FLUTE, GLOCKENSPIEL, GUITAR, HARP, MARIMBA, MUSIC_BOX,
                          PIZZICATO, STRINGS, Score)
from art.kit.synth import count, faded, key_of

SEATS = {MARIMBA: -.1, FLUTE: .1, CLARINET: -.2, GLOCKENSPIEL: .35, GUITAR: -.45, PIZZICATO: .45, HARP: .4,
         STRINGS: -.3, BASS: 0}
KICK, RIM, TAMBOURINE, SHAKER, HIGH_BLOCK, LOW_BLOCK, TRIANGLE = 36, 37, 54, 70, 76, 77, 81

# Two bass notes, then a close voicing.
CHORDS = {'C': 'C3 G2 G3 C4 E4', 'Dm': 'D3 A2 A3 D4 F4', 'D7': 'D3 A2 A3 C4 F#4', 'Em': 'E2 B2 G3 B3 E4',
          'F': 'F2 C3 A3 C4 F4', 'G': 'G2 D3 G3 B3 D4', 'G7': 'G2 B2 G3 B3 F4', 'Am': 'A2 E2 A3 C4 E4'}

TEMPO = 112
OPENING = ('E5 G5 . G5 A5 G5 E5 - | C5 E5 . E5 G5 E5 C5 - | A4 C5 F5 - A5 - G5 F5 | E5 - D5 - - - . D5 |'
           'E5 G5 . G5 A5 G5 C6 - | C6 A5 . F5 A5 - G5 F5 |')
QUESTION = OPENING + 'F5 E5 D5 F5 A5 - F5 - | G5 - D5 - G5 . . .'
ANSWER = OPENING + 'E5 G5 C5 E5 D5 - B4 D5 | C5 - E5 - C5 . . .'
DESCANT = ('C4 - - - E4 - G4 - | A4 - - - E4 - - - | F4 - - - C4 - F4 - | G4 - - - B4 A4 G4 F4 |'
           'E4 - - - G4 - E4 - | F4 - - - C5 - A4 - | G4 - - - F4 - - - | E4 - G4 - E4 . . .')
BRIDGE = ('A4 - - C5 A4 - F4 - | B4 - - D5 B4 - G4 - | G4 - E4 G4 B4 - G4 - | A4 - - - E4 - . . |'
          'F4 - - A4 F4 - D4 - | G4 - - B4 D5 - B4 - | C5 - E5 - D5 - C5 A4 | B4 - G4 - . . . .')
TWINKLES = '. ' * 28 + 'A5 C6 E6 - ' + '. ' * 28 + 'G5 B5 D6 F6'
# One chord for each half bar.
QUESTION_CHORDS = 'C C Am Am F F G G C C F F Dm Dm G G7'
ANSWER_CHORDS = 'C C Am Am F F G G C C F F C G7 C C'
BRIDGE_CHORDS = 'F F G G Em Em Am Am Dm Dm G G C D7 G G7'
VERSE = 64  # quavers

LULLABY_TEMPO = 80
LULLABY = ('C6 - A5 - F5 G5 | A5 - - - C6 - | D6 - Bb5 - F5 G5 | A5 - - - - - |'
           'Bb5 - G5 - D5 G5 | F5 - A5 - C6 - | D6 - C6 Bb5 A5 - | G5 - - - - - |'
           'C6 - A5 - F5 G5 | A5 - - - C6 - | D6 - F6 - E6 D6 | C6 - - - A5 - |'
           'Bb5 - D6 - G5 - | A5 - C6 - F5 - | G5 - Bb5 - E5 - | F5 - - - - -')
ROCKING = {'F': 'F3 C4 A4 - C4 -', 'Dm': 'D4 F4 A4 - F4 -', 'Bb': 'Bb3 F4 Bb4 - F4 -', 'Gm': 'G3 D4 Bb4 - D4 -',
           'C': 'C4 G4 C5 - E4 -'}
LULLABY_CHORDS = 'F Dm Bb F Gm F Bb C F Dm Bb F Gm Dm C F'


def half_bars(start, chords):
    """Yields the start, bass note and voicing of each half bar. The bass moves on when a chord stays."""
    names = chords.split()
    for half, name in enumerate(names):
        root, other, *voicing = CHORDS[name].split()
        yield start + 4 * half, other if half % 2 and name == names[half - 1] else root, voicing


def skip_along(score, start, chords, plucked=False):
    for at, bass, voicing in half_bars(start, chords):
        score.phrase(BASS, at, f'{bass} - -', 78)
        score.phrase(GUITAR, at, '. . {0} {0}'.format('+'.join(voicing)), 56)
        if plucked:
            score.phrase(PIZZICATO, at, f'{voicing[0]} . {voicing[2]}', 68, octave=1)


def float_along(score, start, chords):
    for at, bass, (low, middle, high) in half_bars(start, chords):
        score.phrase(BASS, at, f'{bass} - - -', 70)
        score.phrase(STRINGS, at, f'{low}+{high} - - -', 44)
        score.phrase(HARP, at, f'{low} {middle} {high} {middle}', 48, octave=1)


def keep_time(score, start, backbeat):
    score.note(DRUMS, start, 2, TRIANGLE, 56)
    for quaver in range(VERSE):
        score.note(DRUMS, start + quaver, 1, SHAKER, 42 if quaver % 2 else 56)
        if backbeat and quaver % 2 == 0:
            score.note(DRUMS, start + quaver, 1, backbeat if quaver % 4 else KICK, 60)
    for quaver, block in enumerate((HIGH_BLOCK, HIGH_BLOCK, LOW_BLOCK), VERSE - 3):
        score.note(DRUMS, start + quaver, 1, block, 66)


def main_tune():
    """Four verses of eight bars: a question, its answer, a calmer bridge, and the answer with the whole band."""
    score = Score(TEMPO, SEATS, swing=.2)
    first, second, bridge, last = range(0, 4 * VERSE, VERSE)

    score.phrase(MARIMBA, first, QUESTION, 108)
    score.phrase(GLOCKENSPIEL, first, QUESTION, 74)
    skip_along(score, first, QUESTION_CHORDS)
    keep_time(score, first, RIM)

    score.phrase(FLUTE, second, ANSWER, 75)
    skip_along(score, second, ANSWER_CHORDS, plucked=True)
    keep_time(score, second, RIM)

    score.phrase(CLARINET, bridge, BRIDGE, 84)
    score.phrase(GLOCKENSPIEL, bridge, TWINKLES, 88)
    float_along(score, bridge, BRIDGE_CHORDS)
    keep_time(score, bridge, None)

    score.phrase(FLUTE, last, ANSWER, 74)
    score.phrase(MARIMBA, last, ANSWER, 90)
    score.phrase(CLARINET, last, DESCANT, 60)
    skip_along(score, last, ANSWER_CHORDS, plucked=True)
    keep_time(score, last, TAMBOURINE)
    return score.played()


def lullaby():
    score = Score(LULLABY_TEMPO, {MUSIC_BOX: .1, CELESTA: -.25})
    score.phrase(MUSIC_BOX, 0, LULLABY, 96)
    for bar, chord in enumerate(LULLABY_CHORDS.split()):
        score.phrase(CELESTA, 6 * bar, ROCKING[chord], 66)
    return score.played()


def jingle():
    """A sweep of the harp, the first bar of the main tune, and a twinkle for each star."""
    score = Score(190, SEATS)
    for step, note in enumerate('C4 E4 G4 C5 E5 G5'.split()):
        score.note(HARP, step / 3, 3, key_of(note), 62)
    for instrument, velocity in ((MARIMBA, 105), (FLUTE, 76)):
        score.phrase(instrument, 2, 'E5 G5 . G5 A5 B5 C6 - - -', velocity)
    score.phrase(PIZZICATO, 2, 'C3+E4 . G3+E4 . G3+F4 . C3+G3+E4 -', 84)
    score.phrase(GLOCKENSPIEL, 8, 'C6 - G6 - C7 - -', 78)
    score.note(DRUMS, 8, 4, TRIANGLE, 56)
    return faded(score.played()[:count(2.6)], fall=.45)


def assets():
    yield loop('Science_Bg_Music', main_tune, 4 * VERSE * 30 / TEMPO, MUSIC)
    yield loop('MusicBox', lullaby, 16 * 3 * 60 / LULLABY_TEMPO, MUSIC)
    yield clip('Title', jingle, 2.61, SPEECH)
