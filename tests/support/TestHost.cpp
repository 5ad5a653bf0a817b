#include "support/TestHost.h"

#include <cstdlib>
#include <sstream>

namespace game::test {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tolvenhurst-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestPlatform::TestPlatform() : assets(ASSET_FOLDER) {}

bool RecordedJava::call(const JavaMethod& method, const JavaArguments& arguments) {
    std::ostringstream line;
    line << method.name;
    char separator = '(';
    for (const auto& argument : arguments) {
        std::visit([&](const auto& value) { line << std::exchange(separator, ',') << value; }, argument);
    }
    if (!arguments.empty()) line << ')';
    calls.push_back(line.str());
    return true;
}

}  // namespace game::test
