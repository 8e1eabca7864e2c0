# vorlan_link_header_dirs(<include dir> <source dir> <folder>...): makes
# <include dir>/<folder> a symbolic link to <source dir>/<folder> for every
# listed folder that exists. Links left from an earlier configuration (a folder
# gone or no longer listed, a link into another source tree) are removed or
# pointed anew, so that no link in <include dir> dangles. Entries that are not
# links are left alone.
function(vorlan_link_header_dirs include_dir source_dir)
  set(dirs ${ARGN})
  file(MAKE_DIRECTORY ${include_dir})
  file(GLOB entries LIST_DIRECTORIES true ${include_dir}/*)
  foreach(entry IN LISTS entries)
    if(NOT IS_SYMLINK ${entry})
      continue()
    endif()
    get_filename_component(dir ${entry} NAME)
    file(READ_SYMLINK ${entry} target)
    if(NOT dir IN_LIST dirs OR NOT target STREQUAL "${source_dir}/${dir}" OR NOT IS_DIRECTORY ${target})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(dir IN LISTS dirs)
    if(IS_DIRECTORY ${source_dir}/${dir} AND NOT IS_SYMLINK ${include_dir}/${dir})
      file(CREATE_LINK ${source_dir}/${dir} ${include_dir}/${dir} SYMBOLIC)
    endif()
  endforeach()
endfunction()
