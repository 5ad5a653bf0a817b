#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Files.h"

namespace game::test {

/// While it lives, every write is first given a temporary name at which a link to another file has just been planted,
/// as by another program that guessed the name; the names that it gives after that are free.
class LinkAtEveryTemporaryName {
public:
    explicit LinkAtEveryTemporaryName(std::filesystem::path target) {
        static int planters = 0;
        engine::setTemporaryNames([this, target = std::move(target),
                                   number = ++planters](const std::filesystem::path& file) {
            auto guessed = file.parent_path() / ("." + file.filename().string() + ".guessed-" + std::to_string(number));
            if (std::ranges::find(planted, guessed) != planted.end()) {
                return file.parent_path() / ("." + file.filename().string() + ".free");
            }
            std::filesystem::create_symlink(target, guessed);
            planted.push_back(guessed);
            return guessed;
        });
    }
    ~LinkAtEveryTemporaryName() { engine::setTemporaryNames(nullptr); }
    LinkAtEveryTemporaryName(const LinkAtEveryTemporaryName&) = delete;
    LinkAtEveryTemporaryName& operator=(const LinkAtEveryTemporaryName&) = delete;

    std::vector<std::filesystem::path> planted;
};

}  // namespace game::test
