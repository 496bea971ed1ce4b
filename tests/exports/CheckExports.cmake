# Fails unless the module exports exactly the host interface.
#   cmake -DMODULE=<module> -DKIND=<elf|pe> -DTOOL=<nm|objdump> -P CheckExports.cmake
# ELF modules are read with "nm -D --defined-only", PE modules with the name
# table of "objdump -p". Symbols are compared in their mangled form, so every
# constructor and destructor variant counts on its own.

set(expected
    QV_DisplayInit
    # QV_Display: default and copy constructors (complete, base object),
    # deleting, complete and base destructors, assignment, vtable, type
    # information.
    _ZN10QV_DisplayC1Ev
    _ZN10QV_DisplayC2Ev
    _ZN10QV_DisplayC1ERKS_
    _ZN10QV_DisplayC2ERKS_
    _ZN10QV_DisplayD0Ev
    _ZN10QV_DisplayD1Ev
    _ZN10QV_DisplayD2Ev
    _ZN10QV_DisplayaSERKS_
    _ZTV10QV_Display
    _ZTI10QV_Display
    # QV_XIImage: the same set.
    _ZN10QV_XIImageC1Ev
    _ZN10QV_XIImageC2Ev
    _ZN10QV_XIImageC1ERKS_
    _ZN10QV_XIImageC2ERKS_
    _ZN10QV_XIImageD0Ev
    _ZN10QV_XIImageD1Ev
    _ZN10QV_XIImageD2Ev
    _ZN10QV_XIImageaSERKS_
    _ZTV10QV_XIImage
    _ZTI10QV_XIImage
)
if(KIND STREQUAL "elf")
    # The type names, which MinGW keeps inside the DLL.
    list(APPEND expected _ZTS10QV_Display _ZTS10QV_XIImage)
endif()

foreach(required MODULE KIND TOOL)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CheckExports.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT EXISTS "${MODULE}")
    message(FATAL_ERROR "No module at '${MODULE}'")
endif()

if(KIND STREQUAL "elf")
    set(command "${TOOL}" -D --defined-only "${MODULE}")
elseif(KIND STREQUAL "pe")
    set(command "${TOOL}" -p "${MODULE}")
else()
    message(FATAL_ERROR "Unknown module kind '${KIND}'")
endif()

execute_process(COMMAND ${command}
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    list(JOIN command " " command_text)
    message(FATAL_ERROR "${command_text} failed (${status}): ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(exported)
if(KIND STREQUAL "elf")
    # "<address> <type> <name>[@<version>]"
    foreach(line IN LISTS lines)
        if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^@ ]+)")
            list(APPEND exported "${CMAKE_MATCH_1}")
        endif()
    endforeach()
else()
    # "[Ordinal/Name Pointer] Table" rows: "\t[   3] <name>"
    set(in_table FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
            set(in_table TRUE)
        elseif(in_table AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
            list(APPEND exported "${CMAKE_MATCH_1}")
        elseif(in_table AND NOT line STREQUAL "")
            set(in_table FALSE)
        endif()
    endforeach()
endif()

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
list(LENGTH exported count)

if(missing OR extra)
    list(JOIN missing "\n  " missing_text)
    list(JOIN extra "\n  " extra_text)
    message(FATAL_ERROR "Export list of ${MODULE} differs.\n"
                        "Missing:\n  ${missing_text}\nUnexpected:\n  ${extra_text}")
endif()
message(STATUS "${MODULE}: ${count} exports, as expected")
