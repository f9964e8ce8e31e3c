"""Everything for drawing in one import: `from art.kit.draw import *`."""
from art.kit.paint import *
from art.kit.palette import *
from art.kit.picture import *
from art.kit.shapes import *
