# What `cmake --install` puts where, and the Debian package that CPack makes of it. The game finds its resources
# relative to its own program (LEXMOOR_INSTALLED_RESOURCES), so an install can be moved as a whole.

install(TARGETS lexmoor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${LEXMOOR_RESOURCES_DIR}/" DESTINATION "${LEXMOOR_INSTALLED_RESOURCES}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/lexmoor.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/content/art/sprites/app_icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME lexmoor.svg)

find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(icon "${PROJECT_BINARY_DIR}/lexmoor.png")
    add_custom_command(OUTPUT "${icon}" DEPENDS "${PROJECT_SOURCE_DIR}/content/art/sprites/app_icon.svg"
                       COMMAND "${RSVG_CONVERT}" -w 256 -h 256 -o "${icon}"
                               "${PROJECT_SOURCE_DIR}/content/art/sprites/app_icon.svg" VERBATIM)
    add_custom_target(lexmoor_icon ALL DEPENDS "${icon}")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
endif()

# The credits, and the notices of the packages that the resources are made from, which go wherever they go.
set(LEXMOOR_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/lexmoor")
install(FILES "${PROJECT_SOURCE_DIR}/docs/credits.md" DESTINATION "${LEXMOOR_DOC_DIR}")
install(CODE "
    set(sources \"${PROJECT_SOURCE_DIR}/build/sources\")
    file(GLOB_RECURSE notices RELATIVE \"\${sources}\" \"\${sources}/*/copyright\" \"\${sources}/*/LICENSE*\"
         \"\${sources}/*/LICENCE*\" \"\${sources}/*/COPYING*\" \"\${sources}/*/OFL*\")
    file(GLOB described RELATIVE \"\${sources}\" \"\${sources}/*/package.json\")
    list(APPEND notices \${described})
    foreach(notice IN LISTS notices)
        get_filename_component(folder \"\${notice}\" DIRECTORY)
        file(INSTALL \"\${sources}/\${notice}\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${LEXMOOR_DOC_DIR}/notices/\${folder}\")
    endforeach()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexmoor)
set(CPACK_PACKAGE_VENDOR Lexmoor)
set(CPACK_PACKAGE_CONTACT "The Lexmoor developers <lexmoor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME "lexmoor_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_OUTPUT_FILE_PREFIX "${PROJECT_BINARY_DIR}/package")
include(CPack)
