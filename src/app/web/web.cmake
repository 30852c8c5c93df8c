# The browser front end's portable half (preference document and backend, draw list buffer,
# state hook, the game host) built natively so that its tests run with everything else. The
# browser-only half in browser/ and the page itself are built by scripts/web_build with em++.
# Included from the root after src/app/view/view.cmake (it builds on bc_view).
file(GLOB BC_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(bc_web STATIC ${BC_WEB_SOURCES})
target_link_libraries(bc_web PUBLIC bc_view)

file(GLOB BC_WEB_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/native/*.cpp)
if(BC_WEB_TEST_SOURCES)
  add_executable(web_tests ${BC_WEB_TEST_SOURCES})
  target_link_libraries(web_tests PRIVATE bc_web GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(web_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(web_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(web_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "BC_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endif()
