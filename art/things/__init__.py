"""Objects that several scenes show, each drawn once, centred on the origin."""
