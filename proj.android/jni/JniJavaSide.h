#pragma once

#include <jni.h>

#include "shell/JavaSide.h"

namespace game {

/// Calls the app's Java classes. Whatever goes wrong over there is logged and leaves no exception pending.
class JniJavaSide final : public JavaSide {
public:
    explicit JniJavaSide(JNIEnv* env) { env->GetJavaVM(&machine_); }

    bool call(const JavaMethod& method, const JavaArguments& arguments) override;
    void callOnResult(const JavaMethod& getter, const char* name) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace game
