# The hazard sight check: rides the shipped levels headless and measures, with the game's own
# screen maths, how long each hazard shows before it reaches the rider's lane. Included from
# the root, after the presentation layer it measures with.
add_library(bc_sight STATIC ${CMAKE_CURRENT_LIST_DIR}/hazard_sight.cpp)
target_link_libraries(bc_sight PUBLIC bc_view)

add_executable(brindlecourt-sight ${CMAKE_CURRENT_LIST_DIR}/sight_main.cpp)
target_link_libraries(brindlecourt-sight PRIVATE bc_sight)
set_target_properties(brindlecourt-sight PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME hazard_sight_all_levels COMMAND brindlecourt-sight --content ${CMAKE_SOURCE_DIR}/content)

bc_test_program(sight_tests bc_sight ${CMAKE_SOURCE_DIR}/tests/sight)
if(TARGET sight_tests)
  target_include_directories(sight_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(sight_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()
