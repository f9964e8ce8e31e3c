"""The tools that the drawings, rigs and sounds are made with."""
