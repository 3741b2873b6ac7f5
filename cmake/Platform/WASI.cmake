# The platform wasm32-wasi, for CMake releases that do not know it: static
# libraries as on Unix, programs ending in .wasm, no shared libraries.
include(Platform/Generic)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
