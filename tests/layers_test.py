"""The folders of src/ are layers: each may include its own headers and those of the layers below
it, never those of a layer above or beside it. Reads every source and header under src/ and fails
naming each include that crosses the line. (The build enforces the same through each library's
include path; this test also covers headers that no source of their own folder includes.)"""

import pathlib
import re
import sys

# Each layer and the layers it may include.
ALLOWED = {
    "rules": set(),
    "play": {"rules", "solver"},
    "solver": {"rules"},
    "platform": set(),
    "about": {"platform"},
    "main_window": {"rules", "play", "solver", "platform", "about"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def main():
    src = pathlib.Path(sys.argv[1])
    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or path.parent == src:
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in ALLOWED:
            wrong.append(f"{path}: folder {layer} is not a known layer")
            continue
        for used in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if used != layer and used not in ALLOWED[layer]:
                wrong.append(f"{path}: {layer} includes {used}/")
    for line in wrong:
        print(line)
    print(f"{len(wrong)} includes against the layers")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
