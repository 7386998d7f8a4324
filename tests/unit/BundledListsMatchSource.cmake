# Builds the lists from data/words.txt into OUT and fails unless each equals the bundled one
# byte for byte. Run by CTest with -DTOOL=<bukvolaz-lists> -DDATA=<data folder> -DOUT=<scratch>.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} build ${DATA}/words.txt ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "bukvolaz-lists build failed: ${result}")
endif()
foreach(length RANGE 3 12)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${length}.txt
                            ${DATA}/${length}.txt RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "data/${length}.txt is not what data/words.txt builds")
    endif()
endforeach()
