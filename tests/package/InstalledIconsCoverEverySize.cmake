# Installs the build into OUT and fails unless the hicolor theme there holds the game's
# icon at each of SIZES, each PNG that many pixels wide and high. Docks and software
# centres take the large sizes from the theme: the window carries only the small ones.
# Run by CTest with -DBUILD=<build folder> -DOUT=<scratch> -DSIZES="<size> <size> ...".
separate_arguments(SIZES)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(size IN LISTS SIZES)
    set(icon ${OUT}/share/icons/hicolor/${size}x${size}/apps/bukvolaz.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "no icon of ${size} px in the installed theme")
    endif()
    # A PNG's width and height: two big-endian 32-bit numbers after its signature and the
    # header's length and type.
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR measured "0x${header}")
    math(EXPR expected "(${size} << 32) | ${size}")
    if(NOT measured EQUAL expected)
        message(FATAL_ERROR "the theme's ${size} px icon measures 0x${header}")
    endif()
endforeach()
