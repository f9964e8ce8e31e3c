"""The characters: their rigs and animations."""
