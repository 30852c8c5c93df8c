# The presentation layer (scene -> draw list), front-end input mapping and the synthesised
# audio: backend-neutral code every front end shares, with its tests. Included from the root.
file(GLOB BC_VIEW_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/pictures/*.cpp)
add_library(bc_view STATIC ${BC_VIEW_SOURCES})
target_link_libraries(bc_view PUBLIC bc_app)

file(GLOB BC_VIEW_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/view/*.cpp)
if(BC_VIEW_TEST_SOURCES)
  add_executable(view_tests ${BC_VIEW_TEST_SOURCES})
  target_link_libraries(view_tests PRIVATE bc_view GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(view_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(view_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(view_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "BC_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endif()

# Its benchmark lives beside its tests (bench/ programs link the game alone, not this layer).
if(BC_BENCHMARKS AND EXISTS ${CMAKE_SOURCE_DIR}/tests/view/bench/presenter_bench.cpp)
  add_executable(bench_presenter ${CMAKE_SOURCE_DIR}/tests/view/bench/presenter_bench.cpp)
  target_link_libraries(bench_presenter PRIVATE bc_view bc_app benchmark::benchmark)
  set_target_properties(bench_presenter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
