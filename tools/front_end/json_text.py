"""JSON text of the content files: indented objects, lists of numbers on one line."""

import json
import re

_NUMBERS = re.compile(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]")


def dumps(tree):
    text = json.dumps(tree, indent=1, sort_keys=False)
    return _NUMBERS.sub(lambda m: "[" + ", ".join(part.strip() for part in m.group(1).split(",")) + "]",
                        text) + "\n"
