# Writes OUTPUT: the page PAGE with {{style}} replaced by the files COLOURS
# and STYLE, {{script}} by the file SCRIPT, and {{wasm}} by the text of the
# file MODULE (the module in base64).
file(READ "${PAGE}" page)
file(READ "${COLOURS}" colours)
file(READ "${STYLE}" style)
string(PREPEND style "${colours}")
file(READ "${SCRIPT}" script)
file(READ "${MODULE}" module)
foreach(placeholder style script wasm)
    string(FIND "${page}" "{{${placeholder}}}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${PAGE} has no {{${placeholder}}}")
    endif()
endforeach()
# The module first, while only the page's own text can hold "{{wasm}}";
# its base64 holds no braces.
string(REPLACE "{{wasm}}" "${module}" page "${page}")
string(REPLACE "{{style}}" "${style}" page "${page}")
string(REPLACE "{{script}}" "${script}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
