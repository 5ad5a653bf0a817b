#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

/// A static Java method, as JNI finds it.
struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

using JavaArguments = std::vector<std::variant<bool, int, std::string>>;

/// "name" or "name(argument,argument)".
std::string describeCall(const JavaMethod& method, const JavaArguments& arguments);

/// Whoever answers the calls meant for the app's Java classes. A host has one while the game runs.
class JavaSide {
public:
    JavaSide() { current_ = this; }
    virtual ~JavaSide() { current_ = nullptr; }
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    static JavaSide& current() { return *current_; }

    /// Drops the result. Returns false, having logged it, when there is no such class or method.
    virtual bool call(const JavaMethod& method, const JavaArguments& arguments) = 0;
    /// Calls `getter`, and on the object that it returns the instance method `name`, which is "()V".
    virtual void callOnResult(const JavaMethod& getter, const char* name) = 0;

private:
    static inline JavaSide* current_ = nullptr;
};

}  // namespace game
