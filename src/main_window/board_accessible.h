// The board as a screen reader sees it: the client area holds 33 accessible cells, row by row,
// each named by its place and what it holds ("第3行第4列，弹珠", "第4行第4列，空位"; a lifted
// marble is said too), and the count label; the cell images themselves are not shown to it.
// The keyboard cursor's cell has the accessible focus. Places are given in the screen reader's
// pixels, also on a scaled display.
#pragma once

class ClientArea;

// Lets Qt's accessibility build the interfaces of the board and its count label; call once,
// before the first window.
void InstallBoardAccessibility();

// Tells a listening screen reader what changed since the last call: cell names and the focus.
void AnnounceBoardChanges(ClientArea* board);

// Tells a listening screen reader that the cursor's cell has the focus, as when the window takes
// the focus back.
void AnnounceBoardFocus(ClientArea* board);
