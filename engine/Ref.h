#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The one owning pointer. Parents own their children through it; everyone else keeps plain pointers.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
