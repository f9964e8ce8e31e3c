"""Draws, rigs and scores every asset of the game. `scripts/art --help` tells how to look at the results."""
