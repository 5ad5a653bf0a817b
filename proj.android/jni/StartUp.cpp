#include "game/GameRoutes.h"
#include "jni/JniJavaSide.h"
#include "shell/GameApplication.h"

namespace game {
namespace {

/// The start-up hook. What it makes lives as long as the process, and is found through `current()`.
void createApplication(JNIEnv* env) {
    logDebug("main: %s", __func__);
    new JniJavaSide(env);
    new GameApplication(gameRoutes());
}

}  // namespace
}  // namespace game

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    game::createApplication(env);
    return JNI_VERSION_1_6;
}
