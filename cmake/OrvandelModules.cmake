# Layers the build enforces. Every module folder is a target of its own whose
# include path holds only a link named after that folder, so "core/..." is
# found by core and by whatever links core, and by nothing else: a module that
# includes a header of a module it does not link fails to build.

set(ORVANDEL_MODULE_INCLUDES ${PROJECT_BINARY_DIR}/module-includes)

# Puts module folder `folder` on the include path of `target`, with the given
# scope (PUBLIC for a module's own headers, PRIVATE for a module that shows
# its users another set of headers). A folder inside another module's folder
# ("reader/parse") is a module of its own: its headers are found by their
# whole path ("reader/parse/line_cursor.h"), and only by what links it.
function(orvandel_module_includes target folder scope)
    string(REPLACE "/" "." root_name ${folder})
    set(root ${ORVANDEL_MODULE_INCLUDES}/${root_name})
    if(NOT EXISTS ${root}/${folder})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# Makes `target` an interface target that shows its users exactly the headers
# named (paths from the repository's root), each under its module's name.
function(orvandel_header_set target)
    set(root ${ORVANDEL_MODULE_INCLUDES}/${target})
    foreach(header IN LISTS ARGN)
        get_filename_component(folder ${header} DIRECTORY)
        file(MAKE_DIRECTORY ${root}/${folder})
        if(NOT EXISTS ${root}/${header})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} INTERFACE ${root})
endfunction()
