"""Every line a player reads or hears, and every line the command line says, comes from a table of
texts (TABLES). Outside the tables, a string literal in any source or header of src/ is a text,
and the check fails naming it, when

  1. it reads as words: it holds a character beyond ASCII, or a letter and a space; or
  2. it holds a letter and stands in a statement that hands text to a reader (SINKS: a widget's
     text, title or accessible name, a menu's action, a message box, the command line's help,
     standard error, Qt's log), whatever its form.

Escapes (`\\n`), Qt's placeholders (`%1`) and markup's tags (`<td style="...">`) are no letters of
a text; what stands between tags is. So names a machine reads pass: object names, file names,
MIME types, environment variables, option names, formats' pieces have no space and reach no
reader. The few names that hold a space are listed in NAMES with what reads them, and what a
`throw` says is for the developer (the program catches what it throws and says a text of its
own)."""

import pathlib
import re
import sys

# The tables: the game's texts, the window's, the help's, the problem book's, the About dialog's,
# and the records of the program's title and of its maker's name.
TABLES = {"play/texts.h", "play/texts.cpp", "main_window/window_texts.h",
          "main_window/window_texts.cpp", "main_window/help_texts.h", "book/book_texts.h",
          "book/book_texts.cpp", "about/about_texts.h", "about/app_info.h", "about/maker.h"}

# Calls that hand their text to a player or to the command line's user.
SINKS = re.compile(r"""\b(?:
    setText | setPlainText | setHtml | setMarkdown | setWindowTitle | setTitle | setLabelText
  | setAccessibleName | setAccessibleDescription | setToolTip | setStatusTip | setWhatsThis
  | setPlaceholderText | addAction | addMenu | addItem | insertItem | addTab
  | QAction | QMenu | QLabel | QPushButton | QCheckBox | QRadioButton | QGroupBox
  | QMessageBox | QFileDialog | QInputDialog | QAccessibleWidget | ShowMessage | ShowText
  | setApplicationDescription | addPositionalArgument | setDescription | showMessage
  | SayOnCommandLine | SayBeforeAnyWindow | MessageBoxW | MessageBoxA | MessageBox
  | fputs | fprintf | printf | puts | cerr | cout | clog
  | qDebug | qInfo | qWarning | qCritical | qFatal
)\s*[(<{]""", re.X)
THROW = re.compile(r"\bthrow\b")

# Names with a space in them that no player reads, each by the file that holds it.
NAMES = [
    ("about/about_dialog.cpp", r"MS Sans Serif", "the font family the About dialog asks for"),
    ("about/sys_info.h", r"SOFTWARE\\\\Microsoft\\\\Shared Tools.*", "the registry's keys"),
    ("book/problem_book.cpp", r"[o. ]+", "boards in the game's own notation, read into positions"),
    # The notation's own words, the same in every language of the interface.
    ("rules/notation.cpp", r"目标", "the goal's word, which the reader takes as it takes `goal`"),
    ("rules/notation_text.cpp", r"…", "the mark of a word that a refusal quotes cut short"),
]

LITERAL = r'(?:u8|u|U|L)?(?:R"(?P<delimiter>[^(\s]*)\((?:.|\n)*?\)(?P=delimiter)"|"(?:[^"\\\n]|\\.)*")'
TOKEN = re.compile(r"(?P<comment>//[^\n]*|/\*(?:.|\n)*?\*/)|(?P<literal>" + LITERAL +
                   r")|(?P<character>(?<![0-9A-Za-z_])(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')")
NO_LETTERS = re.compile(r"\\.|%\d+|<[^<>]*>")
LETTER = re.compile(r"[A-Za-z]")
SPACE = re.compile(r"\s")


def Body(literal):
    """The literal without its prefix and quotes."""
    return literal[literal.index('"') + 1:literal.rindex('"')]


def Statements(code):
    """The file's code, literals blanked, cut into statements: at each semicolon, and at each
    brace outside parentheses (a block's, not a braced list's inside a call). Yields each
    statement's start and end."""
    start = 0
    depth = 0
    for index, character in enumerate(code):
        if character == "(":
            depth += 1
        elif character == ")":
            depth = max(depth - 1, 0)
        elif character == ";" or (character in "{}" and depth == 0):
            yield start, index + 1
            start = index + 1
    yield start, len(code)


def TextsIn(name, text):
    literals = []
    code = []
    for match in TOKEN.finditer(text):
        if match.group("literal") is not None:
            before = text[:match.start()].rstrip()
            if not before.endswith("#include"):
                literals.append(match)
        # Comments and literals blanked, of the same length, so that places keep their offsets.
        blank = re.sub(r"[^\n]", " ", match.group(0))
        code.append((match.start(), match.end(), blank))
    blanked = list(text)
    for start, end, blank in code:
        blanked[start:end] = blank
    blanked = "".join(blanked)
    statements = list(Statements(blanked))
    names = [re.compile(pattern) for file, pattern, _ in NAMES if file == name]
    for match in literals:
        body = Body(match.group("literal"))
        statement = next(blanked[start:end] for start, end in statements
                         if start <= match.start() < end)
        if THROW.search(statement) or any(pattern.fullmatch(body) for pattern in names):
            continue
        # What a reader would read as letters: escapes, placeholders and markup's tags taken away.
        words = NO_LETTERS.sub("", body)
        reads_as_words = any(ord(c) > 127 for c in words) or (
            LETTER.search(words) and SPACE.search(words))
        reaches_reader = LETTER.search(words) and SINKS.search(statement)
        if reads_as_words or reaches_reader:
            line = text.count("\n", 0, match.start()) + 1
            yield f"{name}:{line}: {match.group('literal')}"


def main():
    src = pathlib.Path(sys.argv[1])
    found = []
    for path in sorted(src.rglob("*")):
        name = path.relative_to(src).as_posix()
        if path.suffix in (".h", ".cpp", ".in", ".inc") and name not in TABLES:
            found.extend(TextsIn(name, path.read_text(encoding="utf-8")))
    for place in found:
        print(f"a text outside the tables of texts: {place}")
    print(f"{len(found)} texts outside the tables")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
