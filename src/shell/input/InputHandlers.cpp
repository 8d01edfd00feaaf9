/*
 * Turns engine events into device state and runs one input pass of the scene for each event. A
 * handler saves the device's state, writes the change and calls the scene, which compares the
 * current state with the saved one. The listeners just bind the scene and the kind of event to
 * these handlers.
 */
#include "shell/input/InputHandlers.h"

#include "shell/input/InputDevicePool.h"
#include "shell/input/KeyboardDevice.h"
#include "shell/input/TouchDevice.h"
#include "shell/scene/IScene.h"

namespace {

using engine::TouchPhase;

void RunInputPass(IScene& scene, IInputDevice& device) {
    scene.SceneInput();
    // Saving after the pass marks the change as seen, so a later look at the device does not find
    // it again.
    device.SaveState();
}

bool HandleTouch(IScene& scene, TouchPhase phase, const engine::Touch& touch) {
    auto* device = FindInputDevice<TouchDevice>();
    // Fingers beyond the slots are refused here, before their id is used as an index.
    if (!device || touch.id < 0 || touch.id >= TouchDevice::kSlotCount) return false;

    const auto writePosition = [&] {
        device->SetPosition(touch.id, static_cast<int>(touch.location.x),
                            static_cast<int>(touch.location.y), touch.force);
    };
    // A press is no move, so its position goes into the saved state too.
    if (phase == TouchPhase::Began) writePosition();
    // A press at (100, 50) is saved with that position but not yet as down, so the pass sees a new
    // press and no movement.
    device->SaveState();
    // A cancelled touch keeps its last position, yet it is still released below.
    if (phase != TouchPhase::Cancelled) writePosition();
    if (phase != TouchPhase::Moved) device->SetDown(touch.id, phase == TouchPhase::Began);
    RunInputPass(scene, *device);
    return true;
}

void HandleKey(IScene& scene, int keyCode, bool down) {
    auto* device = FindInputDevice<KeyboardDevice>();
    if (!device) return;
    device->SaveState();
    // The cast keeps the low byte of the code. A repeated press of a held key still runs a pass,
    // in which the key was down before as well.
    device->SetKey(static_cast<uint8_t>(keyCode), down);
    RunInputPass(scene, *device);
}

}  // namespace

engine::TouchListener MakeTouchListener(IScene& scene) {
    const auto on = [&scene](TouchPhase phase) {
        // The phase is copied because the parameter is gone when the listener runs; the scene is
        // held by reference.
        return [&scene, phase](const engine::Touch& touch) {
            return HandleTouch(scene, phase, touch);
        };
    };
    return {.began = on(TouchPhase::Began),
            .moved = on(TouchPhase::Moved),
            .ended = on(TouchPhase::Ended),
            .cancelled = on(TouchPhase::Cancelled),
            .swallows = true};
}

engine::KeyListener MakeKeyListener(IScene& scene) {
    return {.pressed = [&scene](int keyCode) { HandleKey(scene, keyCode, true); },
            .released = [&scene](int keyCode) { HandleKey(scene, keyCode, false); }};
}
