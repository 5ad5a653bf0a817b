# The packaged files, beside the program. The tool itself knows which of them need to be made again.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/*.py)
add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_assets.py ${ASSET_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Making pictures and sounds")
add_custom_target(assets ALL DEPENDS assets.stamp)
