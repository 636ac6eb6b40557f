# SPDX-License-Identifier: MIT
# Cross-compiling the engine and its tests for another Debian architecture with
# Debian's cross toolchain: QUOLMAR_TRIPLET names it (aarch64-linux-gnu, where
# char is unsigned; s390x-linux-gnu, big-endian). The programs run on this
# machine under qemu-user, with the target's libraries from its cross packages,
# which is how CTest starts them.
if(NOT QUOLMAR_TRIPLET)
    message(FATAL_ERROR "QUOLMAR_TRIPLET: the target's GNU triplet, e.g. aarch64-linux-gnu")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUOLMAR_TRIPLET)  # for CMake's compiler checks too
string(REGEX MATCH "^[^-]+" processor ${QUOLMAR_TRIPLET})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${QUOLMAR_TRIPLET}-g++)
set(CMAKE_C_COMPILER ${QUOLMAR_TRIPLET}-gcc)
set(CMAKE_FIND_ROOT_PATH /usr/${QUOLMAR_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${processor} -L /usr/${QUOLMAR_TRIPLET})
