# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes the package.
include(${CMAKE_CURRENT_LIST_DIR}/Betreuer.cmake)
zk_betreuer(CPACK_DEBIAN_PACKAGE_MAINTAINER)
