#include "play/strip.h"

#include "play/game.h"
#include "play/hint_text.h"
#include "play/texts.h"

namespace {

StripText Same(std::string text) {
  return {.shown = text, .heard = text};
}

}  // namespace

StripText StripOf(const Game& game, const StripTimes& times) {
  if (game.shownHint() && times.textTimeLasts) {
    const bool goalSet = game.goal().has_value();
    return {.shown = HintShownText(*game.shownHint(), game.board(), goalSet),
            .heard = HintText(*game.shownHint(), game.board(), goalSet)};
  }
  if (game.notice() && times.textTimeLasts) {
    return Same(NoticeText(*game.notice()));
  }
  if (times.pasteWaitedLong) {
    return Same(texts::kClipboardWaiting);
  }
  if (game.playingOut()) {
    const std::optional<Move> last = game.lastPlayedOut();
    return {.shown = texts::kPlayingOut,
            .heard = last ? texts::MoveBetween(last->from, last->to) : texts::kPlayingOut};
  }
  if (game.hintSearching() && times.searchWaitedLong) {
    return Same(texts::kHintSearching);
  }
  return {};
}
