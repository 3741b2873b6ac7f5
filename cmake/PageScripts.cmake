# The pages' scripts are ES modules; each page gets them as one script (a
# classic one unless a FORMAT is asked for), bundled by esbuild at build
# time, so that the page stays one file that works from disk.

find_program(ESBUILD esbuild REQUIRED)

# Bundles the modules that `entry` imports (the files MODULES, for the
# build's dependencies) into the script `output`.
function(orvandel_page_script output entry)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "FORMAT" "MODULES")
    if(NOT arg_FORMAT)
        set(arg_FORMAT iife)
    endif()
    get_filename_component(folder ${entry} DIRECTORY)
    get_filename_component(name ${entry} NAME)
    # Run in the modules' folder, so that the bundle names them by their
    # file names alone, wherever the sources are.
    add_custom_command(OUTPUT ${output}
        COMMAND ${ESBUILD} ${name} --bundle --format=${arg_FORMAT} --charset=utf8 --log-level=warning
            --outfile=${output}
        WORKING_DIRECTORY ${folder}
        DEPENDS ${entry} ${arg_MODULES}
        COMMENT "Bundling ${name}'s modules"
        VERBATIM)
endfunction()
