"""A check of a test's step, and the failure it raises."""


class StepFailure(AssertionError):
    """A check of the test did not hold."""


def check(condition, message):
    if not condition:
        raise StepFailure(message)
