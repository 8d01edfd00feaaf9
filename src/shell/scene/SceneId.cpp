/*
 * Keeps the requested, current and previous scene ids. SetCurrScene leaves the request as it is.
 */
#include "shell/scene/SceneId.h"

namespace {

SCENEID g_nextScene = SCENE_NONE;
SCENEID g_currScene = SCENE_NONE;
SCENEID g_prevScene = SCENE_NONE;

}  // namespace

void SetNextScene(SCENEID id) {
    g_nextScene = id;
}

SCENEID GetNextScene() {
    return g_nextScene;
}

void SetCurrScene(SCENEID id) {
    // Has to come first, or the old id would be lost.
    g_prevScene = g_currScene;
    g_currScene = id;
}

SCENEID GetCurrScene() {
    return g_currScene;
}

SCENEID GetPrevScene() {
    return g_prevScene;
}
