# A plain Release configure, as a packager runs it, must not turn warnings into errors; the
# presets we develop with must. Run with -DSOURCE=<repository> -DSCRATCH=<empty folder>.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${SCRATCH}" -DCMAKE_BUILD_TYPE=Release
          -DBC_BENCHMARKS=OFF
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "plain configure failed: ${errors}")
endif()
file(READ "${SCRATCH}/compile_commands.json" commands)
file(REMOVE_RECURSE "${SCRATCH}")
if(commands MATCHES "-Werror")
  message(FATAL_ERROR "a plain Release configure compiles with -Werror")
endif()
string(FIND "${commands}" "-Wall" hasWarnings)
if(hasWarnings EQUAL -1)
  message(FATAL_ERROR "a plain Release configure lost the warnings")
endif()
