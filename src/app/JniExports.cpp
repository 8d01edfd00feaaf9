#include <jni.h>

#include "shell/scene/GameLayer.h"

/// The Java side's answer to a picture request. It may come on any thread.
extern "C" JNIEXPORT void JNICALL
Java_com_lumivexgames_adservice_AdController_UserImage(JNIEnv*, jclass, jint result) {
    if (GameLayer* game = GetGameLayer()) game->UserImage(static_cast<int>(result));
}
