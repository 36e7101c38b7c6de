# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers
#
# The release as the changelog's newest entry states it, the one place its
# version and date are written:
#   OMNIZAX_RELEASE_VERSION     "5.0"
#   OMNIZAX_RELEASE_DATE        "2026-12-14", for the AppStream metadata
#   OMNIZAX_SOURCE_DATE_EPOCH   the time stamped on files the build packs:
#                               SOURCE_DATE_EPOCH when set, else the last
#                               commit's time, else the changelog's date;
#                               two builds of one commit pack the same bytes.

set(changelog ${CMAKE_SOURCE_DIR}/dist/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)

list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^omnizax \\(([^)]+)\\)")
  message(FATAL_ERROR "${changelog}: the first line names no version: ${heading}")
endif()
set(OMNIZAX_RELEASE_VERSION ${CMAKE_MATCH_1})

# The newest entry's sign-off: " -- NAME <MAIL>  Mon, 14 Dec 2026 12:00:00 +0000".
set(signoff_date "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  ([A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) .*)$")
    set(signoff_date ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    break()
  endif()
endforeach()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month_index)
if(signoff_date STREQUAL "" OR month_index LESS 0)
  message(FATAL_ERROR "${changelog}: the newest entry has no sign-off with a date")
endif()
math(EXPR month "${month_index} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
if(day MATCHES "^[0-9]$")
  set(day 0${day})
endif()
set(OMNIZAX_RELEASE_DATE ${year}-${month}-${day})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(OMNIZAX_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE OMNIZAX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT OMNIZAX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    # Sources without their history: the changelog's date.
    execute_process(COMMAND date -u -d "${signoff_date}" +%s
      OUTPUT_VARIABLE OMNIZAX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT OMNIZAX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No source date: SOURCE_DATE_EPOCH is \"${OMNIZAX_SOURCE_DATE_EPOCH}\"")
endif()
