# The desktop front end, brindlecourt-desktop (SDL2 with an OpenGL ES 3 context drawn by the
# GPU renderer, libpng for screenshots), and
# its headless self-test as a CTest test. Included from the root after the view layer. Skipped
# with a message when SDL2 is missing, so the rest of the tree still builds.
find_package(SDL2 CONFIG QUIET)
find_package(PNG QUIET)
if(NOT SDL2_FOUND OR NOT PNG_FOUND OR NOT BC_GL_FOUND)
  message(STATUS "brindlecourt-desktop is not built: install libsdl2-dev, libpng-dev, libgles-dev and libstb-dev")
  return()
endif()

file(GLOB BC_DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(brindlecourt-desktop ${BC_DESKTOP_SOURCES})
target_link_libraries(brindlecourt-desktop PRIVATE bc_gl bc_view bc_app SDL2::SDL2 PNG::PNG)
set_target_properties(brindlecourt-desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_test(NAME desktop_self_test
         COMMAND brindlecourt-desktop --self-test
                 --screenshots ${CMAKE_SOURCE_DIR}/build/screenshots
                 --record ${CMAKE_BINARY_DIR}/replay/desktop_session.rec)
set_tests_properties(desktop_self_test PROPERTIES
  TIMEOUT 600
  FIXTURES_SETUP desktop_recording
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/replay)
# The self-test's recorded session played again headless: the same event log and preferences.
add_test(NAME desktop_session_replays_headless
         COMMAND ${CMAKE_SOURCE_DIR}/tests/replay/compare_replay.sh $<TARGET_FILE:brindlecourt>
                 ${CMAKE_BINARY_DIR}/replay/desktop_session.rec
                 ${CMAKE_BINARY_DIR}/replay/desktop_session.replayed)
set_tests_properties(desktop_session_replays_headless PROPERTIES
  TIMEOUT 300 FIXTURES_REQUIRED desktop_recording)
# The screenshot gallery reaches every screen; here it writes to the build tree, so that a
# screen it can no longer reach fails a test (scripts/screenshots writes the docs' copies).
add_test(NAME desktop_gallery COMMAND brindlecourt-desktop --gallery ${CMAKE_BINARY_DIR}/gallery)
set_tests_properties(desktop_gallery PROPERTIES
  TIMEOUT 600
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
# Leaks are not counted here: Mesa's GL driver leaves allocations behind at exit in libraries
# it has already unloaded (so no suppression can name them). The code drawn here is the same
# the view tests run with leak checks on.
