# Tables are written with designated initializers that leave out what has a default. The presets that test make
# warnings errors (CMAKE_COMPILE_WARNING_AS_ERROR); the player's build does not stop on one that a newer compiler adds.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers)

# GCC 12 sees overlaps in plain string concatenation that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(TOLVENHURST_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
