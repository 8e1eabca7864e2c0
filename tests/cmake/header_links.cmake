cmake_minimum_required(VERSION 3.25)
# The links of the build tree's include folder: only existing folders are linked,
# and links left from an earlier configuration are removed or pointed anew.
# Inputs: MODULE (cmake/VorlanHeaderLinks.cmake), WORK_DIR.
include(${MODULE})
file(REMOVE_RECURSE ${WORK_DIR})
set(source ${WORK_DIR}/source)
set(other ${WORK_DIR}/other)
set(include ${WORK_DIR}/include/vorlan)
file(MAKE_DIRECTORY ${source}/core ${source}/x3d ${source}/old ${other}/x3d ${include}/kept)

function(expect_link name target)
  if(NOT IS_SYMLINK ${include}/${name})
    message(FATAL_ERROR "no link ${name}")
  endif()
  file(READ_SYMLINK ${include}/${name} actual)
  if(NOT actual STREQUAL target)
    message(FATAL_ERROR "${name} links to ${actual}, not ${target}")
  endif()
endfunction()
function(expect_no_entry name)
  if(EXISTS ${include}/${name} OR IS_SYMLINK ${include}/${name})
    message(FATAL_ERROR "${name} should not be there")
  endif()
endfunction()

# Stale links: one into another source tree, one to a folder that is gone, one
# to a folder no longer listed.
file(CREATE_LINK ${other}/x3d ${include}/x3d SYMBOLIC)
file(CREATE_LINK ${source}/gone ${include}/gone SYMBOLIC)
file(CREATE_LINK ${source}/old ${include}/old SYMBOLIC)

vorlan_link_header_dirs(${include} ${source} core x3d gl mesh)
expect_link(core ${source}/core)
expect_link(x3d ${source}/x3d)
expect_no_entry(gl)
expect_no_entry(mesh)
expect_no_entry(gone)
expect_no_entry(old)
if(NOT IS_DIRECTORY ${include}/kept OR IS_SYMLINK ${include}/kept)
  message(FATAL_ERROR "a folder that is no link was touched")
endif()

# A folder that appears later is linked by the next configuration; one that
# goes loses its link.
file(MAKE_DIRECTORY ${source}/gl)
file(REMOVE_RECURSE ${source}/core)
vorlan_link_header_dirs(${include} ${source} core x3d gl mesh)
expect_link(gl ${source}/gl)
expect_no_entry(core)
expect_link(x3d ${source}/x3d)
