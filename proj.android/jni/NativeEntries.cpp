// The native methods of the app's bridge class. Java calls them on the engine's thread.

#include <jni.h>

#include "shell/demoClass.h"

namespace {

// A null string, or one whose characters can't be had, reads as empty.
std::string textOf(JNIEnv* env, jstring text) {
    const char* characters = text != nullptr ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (characters == nullptr) return {};
    // The characters belong to Java's side until they are released, so the copy has to come first.
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace

extern "C" {

// Java finds this function by its name, which spells out package, class and method, so both sides
// must be renamed together.
JNIEXPORT void Java_com_fernhollow_lumenkit_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    game::demoClass::onScaleMyView(textOf(env, text));
}

JNIEXPORT void Java_com_fernhollow_lumenkit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    game::demoClass::onVideoAdAvailable();
}

JNIEXPORT void Java_com_fernhollow_lumenkit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    game::demoClass::onVideoAdShown();
}

JNIEXPORT void Java_com_fernhollow_lumenkit_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    game::demoClass::onSharingDone();
}

}  // extern "C"
