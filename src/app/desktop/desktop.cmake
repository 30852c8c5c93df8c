# The desktop front end, brindlecourt-desktop (SDL2, SDL2_ttf, libpng for screenshots), and
# its headless self-test as a CTest test. Included from the root after the view layer. Skipped
# with a message when SDL2 is missing, so the rest of the tree still builds.
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_ttf CONFIG QUIET)
find_package(PNG QUIET)
if(NOT SDL2_FOUND OR NOT SDL2_ttf_FOUND OR NOT PNG_FOUND)
  message(STATUS "brindlecourt-desktop is not built: install libsdl2-dev, libsdl2-ttf-dev and libpng-dev")
  return()
endif()

file(GLOB BC_DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(brindlecourt-desktop ${BC_DESKTOP_SOURCES})
target_link_libraries(brindlecourt-desktop PRIVATE bc_view bc_app SDL2::SDL2 SDL2_ttf::SDL2_ttf PNG::PNG)
set_target_properties(brindlecourt-desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_test(NAME desktop_self_test
         COMMAND brindlecourt-desktop --self-test
                 --screenshots ${CMAKE_SOURCE_DIR}/build/screenshots)
set_tests_properties(desktop_self_test PROPERTIES
  TIMEOUT 600
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0")
