// The player's hands, frame by frame. The window (or a test) feeds events; BeginFrame turns them into the state that
// scenes read. The mouse's first button and the first finger are the same pointer. Positions are screen pixels.
#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "platform/geometry.h"

enum class Key { Left, Right, Up, Down, W, A, S, D, Backspace, Delete, Home, End, Enter, Escape, Count };

struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseLeave,
        Wheel,
        FingerDown,
        FingerMove,
        FingerUp,
        KeyDown,
        KeyUp,  // a held key repeats its KeyDown
        Text,
        Composition,
        FocusLost,  // lets go of everything without a click
    };

    Type type;
    Vec2 position{};
    long long finger = 0;
    float wheel = 0;  // notches, positive away from the player
    Key key = Key::Count;
    std::string text{};
};

class Input {
public:
    void Feed(InputEvent event) { queue_.push_back(std::move(event)); }

    // A press and its release never fall in one frame: the release waits in the queue for the next.
    void BeginFrame();

    Vec2 PointerPosition() const { return pointer_; }
    Vec2 PointerDelta() const { return pointerDelta_; }
    bool HasPointer() const { return hasPointer_; }  // false once a finger is lifted or the mouse has left the window
    bool IsTouch() const { return isTouch_; }        // the pointer was last a finger
    bool IsPointerDown() const { return down_; }
    bool WasPointerPressed() const { return pressed_; }
    bool WasPointerReleased() const { return released_; }
    bool WasTap() const { return released_ && !gestured_; }  // a release that ends neither a swipe nor a pinch

    // A swipe, or a drag with the mouse, starts once the held pointer has moved a few pixels.
    bool IsSwiping() const { return swiping_; }
    bool DidSwipeEnd() const { return swipeEnded_; }
    Vec2 SwipeDelta() const { return swipeDelta_; }
    bool IsPinching() const { return fingers_.size() > 1; }
    float PinchDelta() const { return pinchDelta_; }  // pixels that two fingers moved apart in this frame

    Vec2 Axes() const;  // "Horizontal" and "Vertical": the arrows and WASD, each from -1 to 1
    float Wheel() const { return wheel_; }

    const std::vector<Key>& KeysPressed() const { return keysPressed_; }
    const std::string& TypedText() const { return typedText_; }
    const std::string& Composition() const { return composition_; }  // what an input method has not yet committed

private:
    struct Finger {
        long long id;
        Vec2 position;
        bool isPointer;
    };

    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    void ApplyFinger(const InputEvent& event);
    void MovePointer(Vec2 position, bool isTouch);
    void Press();
    void Release();
    float FingerSpread() const;

    std::deque<InputEvent> queue_;
    std::vector<Finger> fingers_;
    Vec2 pressedAt_;
    Vec2 pointer_, pointerDelta_, swipeDelta_;
    bool hasPointer_ = false, isTouch_ = false, down_ = false, pressed_ = false, released_ = false;
    bool swiping_ = false, swipeEnded_ = false, gestured_ = false;
    float pinchDelta_ = 0, wheel_ = 0;
    std::bitset<static_cast<size_t>(Key::Count)> held_;
    std::vector<Key> keysPressed_;
    std::string typedText_, composition_;
};
