# Compiler settings, and the two kinds of library that the project is made of.
#
# Each library links what it needs, so a program names only what it uses.
# What tests replace (the trace function, the AJA driver and frame memory, the
# COM runtime) has its default in a source file of its own in a static
# library. A replacement is an object library: the linker takes a program's
# objects first and then never looks for the default.

# GCC's flags go only to the compilers that take them.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    set(QV_GCC_FLAGS ON)
endif()

if(QV_SANITIZE)
    if(NOT QV_GCC_FLAGS)
        message(FATAL_ERROR "QV_SANITIZE needs GCC or Clang.")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MINGW)
    # Every binary carries its C++, GCC and thread runtimes.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# Warnings for the project's own code.
add_library(qv_warnings INTERFACE)
if(QV_GCC_FLAGS)
    target_compile_options(qv_warnings INTERFACE -Wall -Wextra
                           $<$<BOOL:${QV_WERROR}>:-Werror>)
endif()

# qv_add_library(NAME STATIC|OBJECT SOURCES...): a library whose headers lie
# in the current directory. The objects of an OBJECT library reach every
# program that depends on it, also through other libraries.
function(qv_add_library name kind)
    add_library(${name} ${kind} ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE qv_warnings)
    if(kind STREQUAL "OBJECT")
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    endif()
endfunction()
