# Runs the core check natively and under node, and fails at the first line where the
# two differ. -DNATIVE=<program> -DNODE=<node> -DSCRIPT=<program>.js -DOUT=<folder>
file(MAKE_DIRECTORY ${OUT}/native ${OUT}/browser)
execute_process(COMMAND ${NATIVE} WORKING_DIRECTORY ${OUT}/native
                OUTPUT_FILE ${OUT}/native.txt RESULT_VARIABLE native_result)
# node 20's own fetch would take the wasm file's path for a URL.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${SCRIPT} WORKING_DIRECTORY ${OUT}/browser
                OUTPUT_FILE ${OUT}/browser.txt RESULT_VARIABLE browser_result)
if(NOT native_result EQUAL 0 OR NOT browser_result EQUAL 0)
    message(FATAL_ERROR "core_check failed: natively ${native_result}, under node ${browser_result}")
endif()
file(STRINGS ${OUT}/native.txt native)
file(STRINGS ${OUT}/browser.txt browser)
list(LENGTH native native_lines)
list(LENGTH browser browser_lines)
if(native_lines LESS 100000)
    message(FATAL_ERROR "core_check printed only ${native_lines} lines")
endif()
if(NOT native STREQUAL browser)
    foreach(line RANGE 0 ${native_lines})
        list(GET native ${line} a)
        list(GET browser ${line} b)
        if(NOT a STREQUAL b)
            message(FATAL_ERROR "line ${line} differs:\n  native:  ${a}\n  browser: ${b}")
        endif()
    endforeach()
    message(FATAL_ERROR "the outputs differ: ${native_lines} lines natively, ${browser_lines} under node")
endif()
message(STATUS "${native_lines} lines, the same natively and under node")
