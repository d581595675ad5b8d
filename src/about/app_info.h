// The program's title: the main window's caption, the About dialog's title and the owner of its
// messages.
#pragma once

inline constexpr const char* kAppTitle = "Tolvaro";
