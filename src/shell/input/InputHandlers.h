#pragma once

#include "platform/engine/Events.h"

class IScene;

// Listeners that write each event into its device and then run the scene's input pass, which sees
// that one change and no other. The scene must outlive them.

/// Claims and swallows the touches that have a slot in the `TouchDevice`.
engine::TouchListener MakeTouchListener(IScene& scene);
engine::KeyListener MakeKeyListener(IScene& scene);
