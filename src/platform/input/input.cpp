/*
 * Turns queued raw events into one frame's pointer, swipe, pinch, wheel and key state. BeginFrame
 * clears what lasts a single frame, then applies events from the front of the queue until MustWait
 * holds one back; those behind it wait too, which keeps their order. Mouse and finger events both
 * go through MovePointer, Press and Release, which share down_, swiping_ and gestured_ to tell a
 * tap from a swipe.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace {

using Type = InputEvent::Type;

// Pixels that a held pointer may wander and still click. Fingers are less steady than mice.
constexpr float kMouseSlop = 8;
constexpr float kFingerSlop = 16;

bool IsEditingKey(Key key) { return key != Key::W && key != Key::A && key != Key::S && key != Key::D; }

}  // namespace

void Input::BeginFrame() {
    // A lifted finger keeps its position for the frame that reports the release and loses it one
    // frame later, so this must read released_ before it is cleared.
    if (released_ && isTouch_) hasPointer_ = false;
    pointerDelta_ = swipeDelta_ = {};
    pressed_ = released_ = swipeEnded_ = false;
    pinchDelta_ = wheel_ = 0;
    keysPressed_.clear();
    typedText_.clear();

    for (; !queue_.empty() && !MustWait(queue_.front()); queue_.pop_front()) Apply(queue_.front());
}

Vec2 Input::Axes() const {
    const auto held = [&](Key arrow, Key letter) {
        return held_[static_cast<size_t>(arrow)] || held_[static_cast<size_t>(letter)] ? 1.f : 0.f;
    };
    // Opposite keys cancel out, so Left with D gives 0, while Left with A still gives only -1.
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

// A frame takes events only as long as its state still tells where a press fell and in what order things were typed.
bool Input::MustWait(const InputEvent& event) const {
    // Not even a move is applied after a press or release, so pointer_ stays where it happened. A
    // queued down, up, down takes three frames.
    if (pressed_ || released_) return true;
    // W, A, S and D also type letters, so they do not hold text back; Backspace does.
    if (event.type == Type::Text) return std::ranges::any_of(keysPressed_, IsEditingKey);
    return event.type == Type::KeyDown && IsEditingKey(event.key) && !typedText_.empty();
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case Type::MouseMove:
        case Type::MouseDown:
        case Type::MouseUp:
            if (!fingers_.empty()) break;
            MovePointer(event.position, false);
            if (event.type == Type::MouseDown) Press();
            if (event.type == Type::MouseUp) Release();
            break;
        case Type::MouseLeave:
            if (!down_) hasPointer_ = false;
            break;
        case Type::Wheel: wheel_ += event.wheel; break;
        case Type::FingerDown:
        case Type::FingerMove:
        case Type::FingerUp: ApplyFinger(event); break;
        case Type::KeyDown:
        case Type::KeyUp:
            if (event.key == Key::Count) break;
            held_[static_cast<size_t>(event.key)] = event.type == Type::KeyDown;
            // A repeat of a held key is listed again, though its bit in held_ is already set.
            if (event.type == Type::KeyDown) keysPressed_.push_back(event.key);
            break;
        case Type::Text:
            typedText_ += event.text;
            composition_.clear();
            break;
        case Type::Composition: composition_ = event.text; break;
        case Type::FocusLost:
            // Set before Release, so that WasTap is false for this release.
            gestured_ = true;
            Release();
            fingers_.clear();
            held_.reset();
            composition_.clear();
            break;
    }
}

void Input::ApplyFinger(const InputEvent& event) {
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
    if (finger == fingers_.end()) {
        if (event.type != Type::FingerDown) return;
        const bool isPointer = fingers_.empty() && !down_;
        fingers_.push_back({event.finger, event.position, isPointer});
        // Press clears this again for the pointer's finger. For a further finger it stays set, so
        // the release to come is no tap.
        gestured_ = true;
        if (!isPointer) return;
        MovePointer(event.position, true);
        return Press();
    }

    const float spread = FingerSpread();
    finger->position = event.position;
    // The spread before and after the move: from 100 to 130 pixels adds 30. Only the two fingers
    // that have been down longest count.
    pinchDelta_ += FingerSpread() - spread;
    if (finger->isPointer) MovePointer(event.position, true);
    if (event.type != Type::FingerUp) return;
    if (finger->isPointer) Release();
    fingers_.erase(finger);
}

void Input::MovePointer(Vec2 position, bool isTouch) {
    // No delta when the pointer appears or changes between mouse and finger, or it would seem to
    // jump across the screen.
    const Vec2 delta = hasPointer_ && isTouch == isTouch_ ? position - pointer_ : Vec2{};
    pointerDelta_ += delta;
    pointer_ = position;
    hasPointer_ = true;
    isTouch_ = isTouch;

    if (!down_) return;
    if (IsPinching()) {
        pressedAt_ = position;  // a finger that stays after a pinch swipes on from here
    } else if (swiping_) {
        swipeDelta_ += delta;
    } else if (Length(position - pressedAt_) > (isTouch ? kFingerSlop : kMouseSlop)) {
        swiping_ = gestured_ = true;
        // The first delta covers the whole way from the press: a mouse pressed at x 100 does not
        // swipe at 106, and at 110 starts with 10.
        swipeDelta_ += position - pressedAt_;
    }
}

void Input::Press() {
    if (down_) return;
    down_ = pressed_ = true;
    gestured_ = false;
    pressedAt_ = pointer_;
}

void Input::Release() {
    if (!down_) return;
    down_ = false;
    released_ = true;
    swipeEnded_ = std::exchange(swiping_, false);
}

float Input::FingerSpread() const { return IsPinching() ? Length(fingers_[0].position - fingers_[1].position) : 0; }
