# Desktop integration, platform bundle settings and the Debian package.
# Included at the end of the top-level CMakeLists.txt, after every target exists.

set(VARIANTER_APP_ID "de.varianter.Record")
set(VARIANTER_RESOURCES "${PROJECT_SOURCE_DIR}/resources")

# The console tool that prints the chain of nested UI updates.
install(TARGETS varianter-trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Windows: resources/varianter.rc names its icon relative to its own folder, but rc.exe
# looks in the current folder and the /i folders only.
if(WIN32)
    set_property(SOURCE "${VARIANTER_RESOURCES}/varianter.rc" TARGET_DIRECTORY varianter
        APPEND PROPERTY INCLUDE_DIRECTORIES "${VARIANTER_RESOURCES}")
endif()

# macOS: what the bundle's Info.plist says about the program.
if(APPLE)
    set_target_properties(varianter PROPERTIES
        MACOSX_BUNDLE_GUI_IDENTIFIER "${VARIANTER_APP_ID}"
        MACOSX_BUNDLE_BUNDLE_NAME "varianter Record"
        MACOSX_BUNDLE_BUNDLE_VERSION "${PROJECT_VERSION}"
        MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
        MACOSX_BUNDLE_INFO_STRING "${PROJECT_DESCRIPTION}")
endif()

# Freedesktop: launcher entry, software-centre metadata and theme icons, named by the
# application id so that the desktop entry, the metainfo and the icon find each other.
if(UNIX AND NOT APPLE)
    install(FILES "${VARIANTER_RESOURCES}/${VARIANTER_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${VARIANTER_RESOURCES}/${VARIANTER_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN ITEMS 48 256)
        install(FILES "${VARIANTER_RESOURCES}/icons/hicolor/${size}x${size}/apps/${VARIANTER_APP_ID}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES "${VARIANTER_RESOURCES}/icons/varianter.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VARIANTER_APP_ID}.svg)
    # Registers the trace tool's HTML manual (docs/) with documentation browsers.
    install(FILES "${VARIANTER_RESOURCES}/debian/varianter.doc-base"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME varianter)
endif()

# The licence, where Debian looks for a package's copyright.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
    DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The release history in Debian's changelog format. Its latest entry names the version,
# which must be the project's, and the maintainer, who becomes the package's contact.
set(VARIANTER_CHANGELOG "${VARIANTER_RESOURCES}/debian/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VARIANTER_CHANGELOG}")
file(READ "${VARIANTER_CHANGELOG}" changelog)
if(NOT changelog MATCHES "^varianter \\(([^)]+)\\)")
    message(FATAL_ERROR "${VARIANTER_CHANGELOG}: the first line is not 'varianter (VERSION) ...'")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${VARIANTER_CHANGELOG} ends at ${CMAKE_MATCH_1}, the project is at "
        "${PROJECT_VERSION}: add an entry for this release")
endif()
if(NOT changelog MATCHES "\n -- ([^<\n]+<[^>\n]+>)  ")
    message(FATAL_ERROR "${VARIANTER_CHANGELOG}: no ' -- Name <address>  date' line")
endif()
set(VARIANTER_MAINTAINER "${CMAKE_MATCH_1}")
if(UNIX AND NOT APPLE)
    # Debian's form: compressed at the highest level, without name or time stamp.
    add_custom_command(OUTPUT changelog.gz
        COMMAND gzip -9nc "${VARIANTER_CHANGELOG}" > changelog.gz
        DEPENDS "${VARIANTER_CHANGELOG}")
    add_custom_target(changelog ALL DEPENDS changelog.gz)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# Packages. `cpack -G DEB` in the build folder writes varianter_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME "varianter")
set(CPACK_PACKAGE_VENDOR "The varianter developers")
set(CPACK_PACKAGE_CONTACT "${VARIANTER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The package's long description: one line each, as Debian shows it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A teaching program about variant records: one window shows one byte"
    "as bit text, as a Boolean, as an enumeration of four colours and as a"
    "set of those colours, and a change to any of them shows in the others.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "varianter")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR "DEB")
    # Stripped as Debian strips, on the staged files.
    set(CPACK_VARIANTER_STRIP "${CMAKE_STRIP}")
    set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/StripPackage.cmake")
elseif(WIN32)
    set(CPACK_GENERATOR "ZIP")
else()
    set(CPACK_GENERATOR "TGZ")
    set(CPACK_STRIP_FILES ON)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
# The Qt libraries the program links against (libqt6core6, libqt6gui6, libqt6widgets6, ...)
# come from dpkg-shlibdeps, with the versions the build actually needs. The platform
# plugins are loaded at run time, so no linker dependency names them; without them
# Qt cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
