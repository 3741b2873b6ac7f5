# Installing Orvandel like any desktop program: the manual pages, the
# AppStream metadata, the bash completions and the Debian documents beside the
# programs, and the Debian package made of all of it by CPack
# (scripts/package runs `cpack -G DEB`).
#
# A new release needs a new entry at the top of packaging/changelog and a new
# <release> in the AppStream metadata; the package checks compare both with
# the project version.
include(GNUInstallDirs)

set(ORVANDEL_PACKAGE_HOMEPAGE "https://github.com/orvandel/orvandel")
set(ORVANDEL_PACKAGE_MAINTAINER "The Orvandel developers <orvandel@users.noreply.github.com>")
set(orvandel_package_docs ${CMAKE_INSTALL_DATADIR}/doc/orvandel)

# Manual pages, written in scdoc and compressed as Debian installs them.
find_program(ORVANDEL_SCDOC scdoc)
set(orvandel_manual_pages orvandel orvandel-cli orvandel-report)
set(orvandel_built_documents)
if(ORVANDEL_SCDOC)
    # The pages carry the date of the release they describe, so that the same
    # sources give the same pages on any day.
    execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/packaging/changelog -S Timestamp
        OUTPUT_VARIABLE orvandel_release_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
    set(orvandel_scdoc ${ORVANDEL_SCDOC})
    if(orvandel_release_time)
        set(orvandel_scdoc env SOURCE_DATE_EPOCH=${orvandel_release_time} ${ORVANDEL_SCDOC})
    endif()
    list(JOIN orvandel_scdoc " " orvandel_scdoc)
    foreach(page IN LISTS orvandel_manual_pages)
        set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1.scd)
        set(manual ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
        add_custom_command(OUTPUT ${manual}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
            COMMAND sh -c "${orvandel_scdoc} < '${source}' > '${PROJECT_BINARY_DIR}/man/${page}.1'"
            COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/man/${page}.1
            DEPENDS ${source} ${PROJECT_SOURCE_DIR}/packaging/changelog
            COMMENT "Writing the manual page ${page}(1)"
            VERBATIM)
        list(APPEND orvandel_built_documents ${manual})
        install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manuals)
    endforeach()
else()
    message(STATUS "scdoc not found: the manual pages are not built (scripts/install-deps installs it)")
endif()

# The package's own history, compressed as Debian wants it.
set(orvandel_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${orvandel_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9n < '${PROJECT_SOURCE_DIR}/packaging/changelog' > '${orvandel_changelog}'"
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
list(APPEND orvandel_built_documents ${orvandel_changelog})
add_custom_target(orvandel_documents ALL DEPENDS ${orvandel_built_documents})
install(FILES ${orvandel_changelog} packaging/copyright DESTINATION ${orvandel_package_docs} COMPONENT manuals)

install(FILES packaging/metainfo/io.github.orvandel.Orvandel.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
# "Open with Orvandel Sector Atlas" in file managers: orvandel-report open
# for a report; hidden from the application menus.
install(FILES packaging/desktop/io.github.orvandel.Atlas.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/completions/orvandel-cli packaging/completions/orvandel-report
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT completions)

# The web edition: one offline page with the generator and the atlas built in,
# for any browser. It is built apart, for WebAssembly (scripts/web), and
# installed with the package when the build is told where it is.
set(ORVANDEL_WEB_PAGE "" CACHE FILEPATH "The web edition's page (build-web/orvandel.html) to install")
if(ORVANDEL_WEB_PAGE)
    install(FILES ${ORVANDEL_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvandel COMPONENT web)
endif()

# Each program's --help and its manual page name the same options, commands
# and exit statuses, and the completions offer every option.
if(ORVANDEL_BUILD_TESTS)
    set(orvandel_documented_programs orvandel-cli orvandel-report)
    if(TARGET orvandel_app)
        list(APPEND orvandel_documented_programs orvandel_app)
    endif()
    foreach(target IN LISTS orvandel_documented_programs)
        get_target_property(program ${target} OUTPUT_NAME)
        if(NOT program)
            set(program ${target})
        endif()
        set(completion ${PROJECT_SOURCE_DIR}/packaging/completions/${program})
        if(NOT EXISTS ${completion})
            set(completion "")
        endif()
        add_test(NAME packaging.manual_page.${program}
            COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/check-manual-page
                $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/docs/man/${program}.1.scd ${completion})
        set_tests_properties(packaging.manual_page.${program} PROPERTIES LABELS packaging)
    endforeach()
    add_test(NAME packaging.completion
        COMMAND ${PROJECT_SOURCE_DIR}/tests/packaging/check-completion ${PROJECT_SOURCE_DIR}/packaging/completions
            $<TARGET_FILE:orvandel-cli>)
    set_tests_properties(packaging.completion PROPERTIES LABELS packaging)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvandel)
set(CPACK_PACKAGE_VENDOR "The Orvandel developers")
set(CPACK_PACKAGE_CONTACT "${ORVANDEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANDEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANDEL_PACKAGE_HOMEPAGE}")
# The libraries the programs link decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "random star sector generator for tabletop role-playing games
Orvandel generates random star sectors for tabletop science-fiction
role-playing games. Give it the size of a block of space in parsecs, the
galactic region it lies in, how common habitable worlds are, the campaign's
tech level and whether science-fantasy phenomena may appear, and it appends a
plain-text report of every star system in the block to a file: stars, orbits,
planets, moons, atmosphere, climate, life, native races, governments,
starports, installations and resources.

The package holds the generator window (orvandel), the batch tool
orvandel-cli, whose seeds reproduce their sectors, and orvandel-report, which
turns reports into a sector atlas to browse and print, JSON, an SVG map, a
summary or a table of the worlds.")
include(CPack)
