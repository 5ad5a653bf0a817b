#pragma once

#include <vector>

namespace engine {

struct ShaderSources {
    const char* vertex;
    const char* fragment;
    std::vector<const char*> attributes;  ///< bound to the locations 0, 1, 2 and so on, in this order
};

/// Compiles the shaders, links them and returns the program's GL name. A shader that does not compile or a program that
/// does not link is a `std::runtime_error` that carries the driver's log, and leaves no GL object behind.
unsigned makeProgram(const ShaderSources& sources);

}  // namespace engine
