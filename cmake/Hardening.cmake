# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Omni ZAX developers

# Hardened programs, built with the flags Debian's dpkg-buildflags gives a
# package: stack protection, checked string and memory functions, format
# checks, position-independent executables, and a read-only relocation table
# resolved at start (RELRO with BIND_NOW). Included for every target except
# in the fuzz build, whose sanitizers do the checking there.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The checked functions need optimisation, and warn without it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The same sources give the same binaries wherever they are built: paths of
# the source and build folders are written relative in debugging data and
# file names (the build folder's last, so it wins where it lies inside the
# source folder).
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
