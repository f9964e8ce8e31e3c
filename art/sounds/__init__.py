"""Effects, voices, speech and music."""
