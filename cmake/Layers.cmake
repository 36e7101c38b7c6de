# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# The layers as LAYERS.md writes them, and the check that every library of a
# source folder links only the folders that folder may use. The table is
# read when this file is included; the check runs once every folder has
# made its libraries, at the end of the top folder's configuration.

set(zax_layers_file ${CMAKE_SOURCE_DIR}/LAYERS.md)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${zax_layers_file})

# ZAX_LAYER_FOLDERS: the folders, bottom up; ZAX_MAY_USE_<folder>: the
# folders it uses and all they use in turn.
set(ZAX_LAYER_FOLDERS "")
file(STRINGS ${zax_layers_file} zax_layer_rows REGEX "^\\| `[a-z]+/` \\|")
foreach(zax_row IN LISTS zax_layer_rows)
  string(REGEX MATCH "^\\| `([a-z]+)/` \\|([^|]*)\\|" zax_matched "${zax_row}")
  set(zax_folder ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "`[a-z]+/`" zax_uses "${CMAKE_MATCH_2}")
  set(zax_may_use "")
  foreach(zax_used IN LISTS zax_uses)
    string(REGEX REPLACE "[`/]" "" zax_used "${zax_used}")
    if(NOT zax_used IN_LIST ZAX_LAYER_FOLDERS)
      message(FATAL_ERROR
        "LAYERS.md: ${zax_folder}/ uses ${zax_used}/, which is not a row above it")
    endif()
    list(APPEND zax_may_use ${zax_used} ${ZAX_MAY_USE_${zax_used}})
  endforeach()
  list(REMOVE_DUPLICATES zax_may_use)
  set(ZAX_MAY_USE_${zax_folder} ${zax_may_use})
  list(APPEND ZAX_LAYER_FOLDERS ${zax_folder})
endforeach()
if(NOT ZAX_LAYER_FOLDERS)
  message(FATAL_ERROR "LAYERS.md holds no folder's row")
endif()

# The source folder of our own `target`, as a path from the top; empty for
# an imported target (Qt, pkg-config's) or for none.
function(zax_folder_of target out)
  set(${out} "" PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(directory ${target} SOURCE_DIR)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${directory})
  set(${out} ${path} PARENT_SCOPE)
endfunction()

function(zax_check_layer_links)
  get_property(added DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS ZAX_LAYER_FOLDERS)
    if(NOT ${CMAKE_SOURCE_DIR}/${folder} IN_LIST added)
      continue()  # not built in this configuration (the fuzz build)
    endif()
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY")
        continue()
      elseif(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(links ${target} LINK_LIBRARIES)
      endif()
      foreach(link IN LISTS links)
        zax_folder_of("${link}" linked)
        if(linked STREQUAL "" OR linked STREQUAL folder)
          continue()
        endif()
        if(NOT linked IN_LIST ZAX_LAYER_FOLDERS)
          message(FATAL_ERROR "${folder}/ links ${link} of ${linked}/, "
                              "which has no row in LAYERS.md")
        endif()
        if(NOT linked IN_LIST ZAX_MAY_USE_${folder})
          message(FATAL_ERROR "${folder}/ links ${link} of ${linked}/, "
                              "which LAYERS.md does not let it use")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zax_check_layer_links)
