"""The parts of the real-display tests' session, one concern each; xharness composes them."""
