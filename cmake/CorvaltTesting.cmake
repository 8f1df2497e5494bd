# Every suite's process works in folders of its own (home, configuration, data,
# cache, runtime, temporary; cmake/TestProcessFolders.cpp), made before its main
# runs: an object library, so that the linker keeps what makes them.
function(_corvalt_test_process_folders)
  if(NOT TARGET corvalt_test_process_folders)
    add_library(corvalt_test_process_folders OBJECT ${PROJECT_SOURCE_DIR}/cmake/TestProcessFolders.cpp)
    set_target_properties(corvalt_test_process_folders PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()

# corvalt_add_test(<name> LABELS <label>... SOURCES <file>... LIBS <target>...
#                   [RESOURCE_LOCK <resource>...])
# One GoogleTest executable per library or area, registered in CTest under its
# labels, so that `ctest -L <label>` runs one area alone. Suites that touch the
# database carry the label "db" and run again on PostgreSQL.
# A large suite is split into CORVALT_TEST_SHARDS_<name> CTest tests (set in the
# top CMakeLists.txt), each running its share of the cases (GoogleTest's
# sharding), so that the parts run side by side: <name>.1, <name>.2, ...
# CORVALT_TEST_COST_<name> (seconds, measured) tells CTest what a suite costs, so that
# on a fresh build folder, with no times of an earlier run, it starts the costly
# parts first; each part gets its share.
# A case too long to share a part with others is named in CORVALT_TEST_ALONE_<name>
# (a list of Suite.Case): it runs as a part of its own, after the shares (<name>.7,
# <name>.8 of a suite of six shares), and the shares run every other case.
# Suites that share something outside their own process (a fixed file, a port)
# name it in RESOURCE_LOCK: CTest then never runs two of them at once. Each
# process of a suite has home, configuration and temporary folders of its own
# (above), so that nothing of the user's is shared by accident.
function(corvalt_add_test name)
  if(NOT CORVALT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;RESOURCE_LOCK" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  _corvalt_test_process_folders()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main corvalt_test_process_folders)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY CORVALT_TEST_TARGETS ${name})
  set(shards 1)
  if(CORVALT_TEST_SHARDS_${name})
    set(shards ${CORVALT_TEST_SHARDS_${name}})
  endif()
  set(alone ${CORVALT_TEST_ALONE_${name}})
  list(LENGTH alone alone_count)
  math(EXPR parts "${shards} + ${alone_count}")
  set(cost 0)
  if(CORVALT_TEST_COST_${name})
    math(EXPR cost "${CORVALT_TEST_COST_${name}} / ${parts}")
  endif()
  set(environment "CORVALT_TEST_FOLDERS=${CMAKE_BINARY_DIR}/test-folders.txt")
  if(parts LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 900 COST ${cost}
      ENVIRONMENT "${environment}")
    if(T_RESOURCE_LOCK)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
    return()
  endif()
  set(others)
  if(alone_count GREATER 0)
    list(JOIN alone ":" joined)
    set(others "--gtest_filter=-${joined}")
  endif()
  set(parts_made)
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    add_test(NAME ${name}.${i} COMMAND ${name} --gtest_brief=1 ${others})
    set_tests_properties(${name}.${i} PROPERTIES ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${environment}")
    list(APPEND parts_made ${name}.${i})
  endforeach()
  set(i ${shards})
  foreach(case IN LISTS alone)
    math(EXPR i "${i} + 1")
    add_test(NAME ${name}.${i} COMMAND ${name} --gtest_brief=1 --gtest_filter=${case})
    set_tests_properties(${name}.${i} PROPERTIES ENVIRONMENT "${environment}")
    list(APPEND parts_made ${name}.${i})
  endforeach()
  set_tests_properties(${parts_made} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 900 COST ${cost})
  if(T_RESOURCE_LOCK)
    set_tests_properties(${parts_made} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
endfunction()

# corvalt_add_python_test(<name> <script> [<argument>...] [LABELS <label>...])
# A check of the tree written in Python, or a check's own tests, as a CTest test (label
# "layers" unless LABELS names others). Python writes the bytecode of every module it
# imports into a __pycache__ folder beside the module, that is into the checkout, unless
# its environment says not to; a user's machine says nothing of it, so the test's own
# environment does (PYTHONDONTWRITEBYTECODE=1, which reaches every Python the test
# starts as well), whatever the environment CTest was started in.
function(corvalt_add_python_test name script)
  cmake_parse_arguments(P "" "" "LABELS" ${ARGN})
  if(NOT P_LABELS)
    set(P_LABELS layers)
  endif()
  add_test(NAME ${name} COMMAND python3 ${script} ${P_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES LABELS "${P_LABELS}" TIMEOUT 60
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endfunction()

# corvalt_test_environment(<name> <VAR=value>...)
# Sets environment variables for every CTest test of suite <name>, split or not.
function(corvalt_test_environment name)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    if(t STREQUAL name OR t MATCHES "^${name}\\.[0-9]+$")
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT ${ARGN})
    endif()
  endforeach()
endfunction()

# corvalt_add_benchmark(<name> SOURCES <file>... LIBS <target>...)
# Built with the tree, never run by CTest; `make bench` runs them all
# (tools/run-bench.sh, over the list the build writes to benchmarks.txt).
function(corvalt_add_benchmark name)
  if(NOT CORVALT_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY CORVALT_BENCHMARK_TARGETS ${name})
endfunction()

# corvalt_list_benchmarks(): the target `benchmarks` builds every benchmark, and
# <build>/benchmarks.txt names their executables, one a line.
function(corvalt_list_benchmarks)
  get_property(benches GLOBAL PROPERTY CORVALT_BENCHMARK_TARGETS)
  set(lines "")
  foreach(b IN LISTS benches)
    string(APPEND lines "$<TARGET_FILE:${b}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${lines}")
  add_custom_target(benchmarks)
  if(benches)
    add_dependencies(benchmarks ${benches})
  endif()
endfunction()

# corvalt_test_folder(<name> <path>)
# A folder the tests read golden files from or save pictures into, known to them by
# <name> at run time (platform/value/testing/TestFolders.h): the build writes every
# such folder into <build>/test-folders.txt, and each CTest test gets that file's path
# in CORVALT_TEST_FOLDERS. Nothing of the path is compiled in, so that the objects of
# the tests are the same in every clone and the compiler cache shares them.
function(corvalt_test_folder name path)
  set_property(GLOBAL APPEND PROPERTY CORVALT_TEST_FOLDER_LINES "${name}=${path}")
endfunction()

# corvalt_path_definition(<target> <name> <path>)
# The folder <name> for the test executable <target> alone (two suites may give one
# name folders of their own); written as "<target>:<name>=<path>".
function(corvalt_path_definition target name path)
  if(TARGET ${target})
    corvalt_test_folder(${target}:${name} "${path}")
  endif()
endfunction()

# corvalt_write_test_folders(): writes <build>/test-folders.txt, after every folder of
# the tree has been added; a file unchanged is not written again.
function(corvalt_write_test_folders)
  get_property(lines GLOBAL PROPERTY CORVALT_TEST_FOLDER_LINES)
  list(REMOVE_DUPLICATES lines)
  list(SORT lines)
  string(REPLACE ";" "\n" text "${lines}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test-folders.txt CONTENT "${text}\n" @ONLY)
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
  corvalt_path_definition(${target} ${define} "${dir}")
endfunction()
