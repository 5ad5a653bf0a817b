# The packaged files, beside the program. The tool itself knows which of them need to be made again.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
# What was made before, by recipe. The sanitizing build shares the release build's.
set(TOLVENHURST_ASSET_CACHE ${PROJECT_BINARY_DIR}/asset-cache CACHE PATH "The pictures and sounds made before")

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/*.py)
# The tool also remakes what an upgraded renderer, voice or encoder made: so it runs again whenever packages were
# installed, and finds out itself whether one of those was among them.
set(installed_packages)
if(EXISTS /var/lib/dpkg/status)
    set(installed_packages /var/lib/dpkg/status)
endif()
add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_assets.py ${ASSET_FOLDER}
        --cache ${TOLVENHURST_ASSET_CACHE}
    COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
    DEPENDS ${asset_sources} ${installed_packages}
    COMMENT "Making pictures and sounds")
add_custom_target(assets ALL DEPENDS assets.stamp)
