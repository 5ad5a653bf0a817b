/*
 * Turns a method description and its arguments into a JNI call. JniJavaSide makes a JavaCall for
 * each request, which looks the class and method up by name, converts the arguments and calls the
 * method. Every step that can throw in Java is followed by failed(), because hardly any JNI
 * function may be called while an exception is pending.
 */
#include "jni/JniJavaSide.h"

#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace game {
namespace {

/// One call into Java, from a thread that Java knows. The classes, strings and results that it touches are released
/// with it.
class JavaCall {
public:
    explicit JavaCall(JavaVM& machine) {
        machine.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
        // Local references made from here on belong to this frame, and the destructor's pop frees
        // them together.
        env_->PushLocalFrame(kMostReferences);
    }
    ~JavaCall() { env_->PopLocalFrame(nullptr); }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// What the method returned, which may be null. Nothing when there is no such method.
    std::optional<jobject> callStatic(const JavaMethod& method, const JavaArguments& arguments) {
        jclass owner = env_->FindClass(method.classPath);
        if (failed("no such Java class", method.classPath, method.name)) return std::nullopt;
        jmethodID id = env_->GetStaticMethodID(owner, method.name, method.signature);
        if (failed("no such Java method", method.classPath, method.name)) return std::nullopt;

        std::vector<jvalue> values;
        for (const auto& argument : arguments) {
            // The visit picks the toJava() for the type held, which fills the matching member of
            // the jvalue.
            values.push_back(std::visit([this](const auto& value) { return this->toJava(value); }, argument));
        }
        jobject result = nullptr;
        // A signature ends in its return type. Anything but V goes through the object call, so a
        // method that returns a plain int or boolean can't be called here.
        if (std::string_view(method.signature).ends_with(")V")) {
            env_->CallStaticVoidMethodA(owner, id, values.data());
        } else {
            result = env_->CallStaticObjectMethodA(owner, id, values.data());
        }
        // A method that threw still gives a value, a null one, so call() reports true for it. Only
        // a missing class or method gives nothing.
        return failed("threw an exception", method.classPath, method.name) ? nullptr : result;
    }

    void callOn(jobject object, const char* classPath, const char* name) {
        jmethodID id = env_->GetMethodID(env_->GetObjectClass(object), name, "()V");
        if (failed("no such Java method", classPath, name)) return;
        env_->CallVoidMethod(object, id);
        failed("threw an exception", classPath, name);
    }

private:
    static constexpr jint kMostReferences = 16;

    static jvalue toJava(bool value) { return {.z = static_cast<jboolean>(value)}; }
    static jvalue toJava(int value) { return {.i = value}; }
    jvalue toJava(const std::string& text) { return {.l = env_->NewStringUTF(text.c_str())}; }

    /// Whether the last step threw. If so, the exception is cleared and the failure logged.
    bool failed(const char* what, const char* classPath, const char* name) {
        if (env_->ExceptionCheck() == JNI_FALSE) return false;
        env_->ExceptionClear();
        engine::logError("%s.%s: %s", classPath, name, what);
        return true;
    }

    JNIEnv* env_ = nullptr;
};

}  // namespace

bool JniJavaSide::call(const JavaMethod& method, const JavaArguments& arguments) {
    return JavaCall(*machine_).callStatic(method, arguments).has_value();
}

void JniJavaSide::callOnResult(const JavaMethod& getter, const char* name) {
    JavaCall java(*machine_);
    // The object is a local reference of this JavaCall's frame, so both calls must share it.
    if (jobject object = java.callStatic(getter, {}).value_or(nullptr)) java.callOn(object, getter.classPath, name);
}

}  // namespace game
