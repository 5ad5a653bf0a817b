#pragma once

#include "platform_ext/Prelude.h"
#include "shell/JavaSide.h"

namespace game::test {

using engine::Platform;

/// A folder of its own that goes with it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A machine whose every trait a test can set.
class TestPlatform final : public Platform {
public:
    TestPlatform();

    [[nodiscard]] std::filesystem::path assetFolder() const override { return assets; }
    [[nodiscard]] std::filesystem::path writableFolder() const override { return writable; }
    [[nodiscard]] std::string languageCode() const override { return language; }
    [[nodiscard]] Size frameSize() const override { return frame; }
    void showMessage(const std::string& /*title*/, const std::string& text) override { messages.push_back(text); }

    ScratchFolder scratch;
    std::filesystem::path assets;
    std::filesystem::path writable = scratch.path();
    std::string language = "en";
    Size frame{1280, 768};
    std::vector<std::string> messages;
};

/// Notes each call as "name" or "name(argument,argument)".
class RecordedJava final : public JavaSide {
public:
    bool call(const JavaMethod& method, const JavaArguments& arguments) override;
    void callOnResult(const JavaMethod& /*getter*/, const char* name) override { calls.emplace_back(name); }

    std::vector<std::string> calls;
};

}  // namespace game::test
