# Runs at install time, after the variables that packaging/CMakeLists.txt sets:
# writes the files that name installed paths, with the prefix in force now.
foreach(dir IN ITEMS bin_dir game_dir lists_dir data_dir man_dir)
    cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
endforeach()
set(BUKVOLAZ_GAME "${game_dir}/bukvolaz")
set(BUKVOLAZ_LISTS_TOOL "${bin_dir}/bukvolaz-lists")
set(BUKVOLAZ_LISTS_DIR "${lists_dir}")

# Each file's name, then the folder it goes to.
set(configured
    ${app_id}.desktop "${data_dir}/applications"
    ${app_id}.Lists.desktop "${data_dir}/applications"
    bukvolaz.6 "${man_dir}/man6"
    bukvolaz-lists.1 "${man_dir}/man1")
while(configured)
    list(POP_FRONT configured name destination)
    configure_file("${configured_source_dir}/${name}.in" "${configured_binary_dir}/${name}" @ONLY)
    file(INSTALL "${configured_binary_dir}/${name}" DESTINATION "${destination}")
endwhile()
