#pragma once

enum class SCENEID { None, Menu };

/// Asks for a switch in the next frame; `SCENEID::None` withdraws the request.
void SetNextScene(SCENEID id);
SCENEID GetNextScene();

/// The id that was current becomes the previous one.
void SetCurrScene(SCENEID id);
SCENEID GetCurrScene();
SCENEID GetPrevScene();
