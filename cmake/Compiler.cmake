set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
# Designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wno-missing-field-initializers)
# A landing is rated by float arithmetic, which must round alike on every processor.
add_compile_options(-ffp-contract=off)

set(VERTIGAN_SANITIZE "" CACHE STRING "What to pass to -fsanitize=, or nothing")
if(VERTIGAN_SANITIZE)
    add_compile_options(
        -fsanitize=${VERTIGAN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Instrumented, GCC's own <regex> trips this warning.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${VERTIGAN_SANITIZE})
endif()
if(VERTIGAN_SANITIZE MATCHES address)
    add_library(sanitizer_defaults INTERFACE)
    target_sources(sanitizer_defaults INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/tests/SanitizerDefaults.cpp>)
    link_libraries(sanitizer_defaults)
endif()
