"""What the learning corner teaches. Pictures and speech both come from these lists, so they cannot disagree."""

ALPHABET = ('apple', 'ball', 'cat', 'duck', 'elephant', 'fish', 'grapes', 'house', 'ice cream', 'jellyfish', 'kite',
            'lion', 'moon', 'nest', 'octopus', 'pig', 'queen', 'rainbow', 'sun', 'turtle', 'umbrella', 'violin',
            'whale', 'xylophone', 'yo-yo', 'zebra')
COLOURS = ('red', 'green', 'pink', 'blue', 'yellow', 'cyan', 'grey', 'black', 'white')
SHAPES = ('square', 'octagon', 'pentagon', 'heart', 'round', 'rhombus', 'triangle', 'star', 'hexagon')
