# The `assets` target: runs each art module into <build>/assets, again whenever a file that it imports changes.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
set(ART ${PROJECT_SOURCE_DIR}/scripts/art)

file(GLOB modules CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*/[a-z]*.py)
list(FILTER modules INCLUDE REGEX "^(cast|pictures|sounds)/")
list(APPEND modules fonts.py particles.py)

foreach(file IN LISTS modules)
    string(REGEX REPLACE "\\.py$" "" module ${file})
    string(REPLACE "/" "." module ${module})
    set(manifest ${PROJECT_BINARY_DIR}/manifests/${module}.txt)
    add_custom_command(OUTPUT ${manifest} DEPFILE ${manifest}.d
        COMMAND ${ART} make ${module} ${ASSET_FOLDER} ${manifest}
        COMMENT "Making ${module}" VERBATIM)
    list(APPEND manifests ${manifest})
endforeach()

add_custom_command(OUTPUT manifests/checked DEPENDS ${manifests}
    COMMAND ${ART} check ${ASSET_FOLDER} ${manifests}
    COMMAND ${CMAKE_COMMAND} -E touch manifests/checked
    COMMENT "Checking the assets' names" VERBATIM)
add_custom_target(assets ALL DEPENDS manifests/checked)
