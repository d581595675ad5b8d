#include "main_window/window_shapes.h"

#include "rules/game.h"

WindowRegion RoundRegion() {
  return WindowRegion::Ellipse(30, 24, 456, 450);
}

WindowRegion CrossRegion() {
  return WindowRegion::Polygon({{156, 42},
                                {329, 42},
                                {329, 154},
                                {439, 154},
                                {439, 317},
                                {329, 317},
                                {329, 429},
                                {156, 429},
                                {156, 317},
                                {46, 317},
                                {46, 154},
                                {156, 154}});
}

// Each call hands the window system a new region, also when the shape does not change.
void RoundForm(Game& game) {
  game.platform.SetWindowRgn(RoundRegion());
}

void CrossForm(Game& game) {
  game.platform.SetWindowRgn(CrossRegion());
}

void RoundMenuClick(Game& game) {
  RoundForm(game);
  game.Entry(MenuEntryId::Round).checked = true;
  game.Entry(MenuEntryId::Cross).checked = false;
}

void CrossMenuClick(Game& game) {
  CrossForm(game);
  game.Entry(MenuEntryId::Cross).checked = true;
  game.Entry(MenuEntryId::Round).checked = false;
}
