# corvalt_add_test(<name> LABELS <label>... SOURCES <file>... LIBS <target>...)
# One GoogleTest executable per library or area, registered in CTest under its
# labels, so that `ctest -L <label>` runs one area alone. Suites that touch the
# database carry the label "db" and run again on PostgreSQL.
function(corvalt_add_test name)
  if(NOT CORVALT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 600)
endfunction()

# corvalt_add_benchmark(<name> SOURCES <file>... LIBS <target>...)
# Built with the tree, never run by CTest.
function(corvalt_add_benchmark name)
  if(NOT CORVALT_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# corvalt_test_artefacts(<target> <define>)
# Tells a test suite where to save the pictures it takes, through the macro
# <define>. They go to the build tree, so that a test run leaves the work tree
# clean; configure with -DCORVALT_KEEP_ARTEFACTS=ON to write them over the
# pictures kept in <folder>/tests/artefacts.
option(CORVALT_KEEP_ARTEFACTS "Tests write their pictures into the source tree" OFF)
function(corvalt_test_artefacts target define)
  if(CORVALT_KEEP_ARTEFACTS)
    set(dir "${CMAKE_CURRENT_SOURCE_DIR}/tests/artefacts")
  else()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/artefacts")
  endif()
  target_compile_definitions(${target} PRIVATE ${define}="${dir}")
endfunction()
