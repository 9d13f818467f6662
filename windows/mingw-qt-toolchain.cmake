# The program's cross-build: MinGW as for Qt itself, and Qt for Windows from the cache, whose
# prefix comes in the environment as TIREL_WIN_QT (also seen by CMake's compiler checks).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
if(DEFINED ENV{TIREL_WIN_QT})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{TIREL_WIN_QT})
  list(APPEND CMAKE_PREFIX_PATH $ENV{TIREL_WIN_QT})
endif()
