#pragma once

enum SCENEID : int { SCENE_NONE, SCENE_MENU };

/// Asks for a switch in the next frame; `SCENE_NONE` withdraws the request.
void SetNextScene(SCENEID id);
SCENEID GetNextScene();

/// The id that was current becomes the previous one.
void SetCurrScene(SCENEID id);
SCENEID GetCurrScene();
SCENEID GetPrevScene();
