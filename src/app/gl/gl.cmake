# The GPU renderer on OpenGL ES 3.0 (libgles-dev) with its glyph atlas's font reader
# (libstb-dev); the desktop window draws through it, and the page builds the same sources for
# WebGL 2. Included from the root after the view layer. BC_GL_FOUND tells the front ends.
find_path(BC_GLES3_INCLUDE GLES3/gl3.h)
find_library(BC_GLESV2_LIBRARY GLESv2)
find_path(BC_STB_INCLUDE stb/stb_truetype.h)
set(BC_GL_FOUND OFF)
if(NOT BC_GLES3_INCLUDE OR NOT BC_GLESV2_LIBRARY OR NOT BC_STB_INCLUDE)
  message(STATUS "the GPU renderer is not built: install libgles-dev and libstb-dev")
  return()
endif()
set(BC_GL_FOUND ON)
file(GLOB BC_GL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(bc_gl STATIC ${BC_GL_SOURCES})
target_link_libraries(bc_gl PUBLIC bc_view ${BC_GLESV2_LIBRARY})
target_include_directories(bc_gl SYSTEM PUBLIC ${BC_GLES3_INCLUDE})
