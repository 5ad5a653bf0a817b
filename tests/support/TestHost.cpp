/*
 * Gives tests a scratch folder, a settable platform and a log of Java calls.
 */
#include "support/TestHost.h"

#include <cstdlib>

namespace game::test {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tolvenhurst-XXXXXX";
    // The X's are replaced in place, so the name is the real path only after this call.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

TestPlatform::TestPlatform() : assets(ASSET_FOLDER) {}

bool RecordedJava::call(const JavaMethod& method, const JavaArguments& arguments) {
    calls.push_back(describeCall(method, arguments));
    return true;
}

}  // namespace game::test
