#include "play/pointer_delivery.h"

namespace {

// The shortcuts on the sky take one modifier key alone.
constexpr ModifierKeys kShiftAlone{.shift = true};
constexpr ModifierKeys kCtrlAlone{.ctrl = true};

}  // namespace

PointerDelivery::MouseHolder PointerDelivery::HolderAt(const PointerEvent& event,
                                                       const PointerScene& scene) {
  if (event.cell == kNoCell) {
    return MouseHolder::Sky;
  }
  return scene.marbleUnderPointer ? MouseHolder::Marble : MouseHolder::Hole;
}

Actions PointerDelivery::Press(const PointerEvent& event, const PointerScene& scene) {
  if (Dragging(scene)) {
    return {};  // other buttons do nothing while a marble is dragged
  }
  Actions intents;
  if (event.overWindow) {
    intents.emplace_back(HideCursor{});
  }
  if (!event.otherButtonsHeld || !held_) {
    EndLostHold();
    if (!event.overWindow) {
      return intents;
    }
    const MouseHolder target = HolderAt(event, scene);
    if (target == MouseHolder::Marble && event.button == MouseButton::Left &&
        scene.marblesFollowDrags) {
      intents.emplace_back(LiftMarble{event.cell});
      dragButtonHeld_ = true;
      return intents;
    }
    held_ = true;
    holder_ = target;
    holderCell_ = event.cell;
  }
  for (const Action& action : DeliverPress(event)) {
    intents.push_back(action);
  }
  return intents;
}

Actions PointerDelivery::DeliverPress(const PointerEvent& event) {
  switch (holder_) {
    case MouseHolder::Sky:
      return PressSky(event);
    case MouseHolder::Marble:
      if (event.button == MouseButton::Right) {
        return {RemoveMarble{holderCell_}};
      }
      return {};
    case MouseHolder::Hole:
      if (event.button == MouseButton::Left) {
        return {PlaceMarble{holderCell_}};
      }
      return {};
  }
  return {};
}

// Four independent tests: Shift+right-click, say, both redoes and opens the menu.
Actions PointerDelivery::PressSky(const PointerEvent& event) {
  Actions intents;
  if (event.button == MouseButton::Left) {
    movingWindow_ = true;
    pressAt_ = event.screen;
    windowAtPress_ = event.window;
  }
  if (event.modifiers == kShiftAlone) {
    intents.emplace_back(RedoMove{});
  }
  if (event.modifiers == kCtrlAlone) {
    intents.emplace_back(UndoMove{});
  }
  if (event.button == MouseButton::Right) {
    intents.emplace_back(OpenMenu{AtPointer{}});
  }
  return intents;
}

// The window's move is measured from the press in whole screen pixels: the window keeps the
// offset to the pointer that it had at the press, with no rounding that could add up over moves.
Actions PointerDelivery::Move(const PointerEvent& event, const PointerScene& scene) {
  if (Dragging(scene)) {
    return {};
  }
  if (!event.otherButtonsHeld) {
    EndLostHold();
  }
  const bool toSky =
      held_ ? holder_ == MouseHolder::Sky : event.overWindow && event.cell == kNoCell;
  if (!toSky || !movingWindow_) {
    return {};
  }
  return {MoveWindow{{windowAtPress_.x + (event.screen.x - pressAt_.x),
                      windowAtPress_.y + (event.screen.y - pressAt_.y)}}};
}

Actions PointerDelivery::Release(const PointerEvent& event, const PointerScene& scene) {
  if (Dragging(scene)) {
    if (event.button != MouseButton::Left) {
      return {};
    }
    dragButtonHeld_ = false;
    if (!event.overWindow) {
      return {EndDragOutside{}};
    }
    return {DropMarble{event.cell}};
  }
  if (held_ && holder_ == MouseHolder::Sky) {
    movingWindow_ = false;
  }
  if (!event.otherButtonsHeld) {
    held_ = false;
  }
  return {};
}

// A popup menu opened by a press takes the mouse, and with it the release that ends the press.
// When the mouse comes back with no button held, the captured control gets that release, so that
// the window does not go on following a cursor whose button is up.
void PointerDelivery::EndLostHold() {
  if (held_ && holder_ == MouseHolder::Sky) {
    movingWindow_ = false;
  }
  held_ = false;
}
