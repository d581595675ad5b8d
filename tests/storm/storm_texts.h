// The texts the model storm plays as pasted, dropped, opened or taken from the book: games and
// texts that are none, in the game's own notation and the literature's.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 19> kStormTexts{
    // Games from the start, as moves alone.
    "b4-d4",
    "d2-d4 f3-d3 e1-e3 e4-e2 c1-e1 e1-e3",
    "1. b4-d4 2. c2-c4 3. a3-c3 4. d3-b3 5. f3-d3 6. e1-e3 7. e4-e2 8. c1-e1 9. e1-e3 10. c5-c3 "
    "11. c7-c5 12. e6-e4 13. e4-e2 14. e2-c2 15. c2-c4 16. c4-c6 17. a5-a3 18. a3-c3",
    // The start written as a board, with no moves and with one, as a page draws it.
    "ooo\nooo\nooooooo\nooo.ooo\nooooooo\nooo\nooo",
    "• • •\n• • •\n• • • • • • •\n• • • ○ • • •\n• • • • • • •\n• • •\n• • •\n1. b4-d4",
    // A board of its own, with a move and without.
    "...\n...\n..oo...\n...o...\n.......\n...\n...\nc3-e3",
    "..o/..o/..ooo../......./......./.../...",
    // Problems with a goal: a hole, and a pattern.
    "b4-d4\ngoal d4",
    "ooo/ooo/ooooooo/ooo.ooo/ooooooo/ooo/ooo\ngoal g5",
    "oooooooooooooooo.oooooooooooooooo d6-d4 goal\n...\n...\n.......\n...o...\n.......\n...\n...",
    // The literature's numberings: the English books' 1 to 33, the French column and row.
    "15-17 28-16",
    "1. 5 to 17  2. 12 to 10",
    "42-44, 23-43",
    // No game: words, nothing, an empty board, illegal moves, a board cut short.
    "hello",
    "",
    ".../.../......./......./......./.../...",
    "d4-d2",
    "b4-d4 b4-d4",
    "ooo/ooo/ooooooo/ooo.ooo",
};
