# add_layer(<folder> [PUBLIC <layer>...] [PRIVATE <library>...])
#
# Makes a library, named like the folder, of all the sources in it but main.cpp. Its headers are included as
# "<name>/...", and only by the targets that link it: each layer has an include root that holds nothing else.
function(add_layer folder)
    cmake_path(GET folder FILENAME name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} ${ARGN})
endfunction()
