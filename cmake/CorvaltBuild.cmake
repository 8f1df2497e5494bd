# How the tree is compiled and linked: the compiler cache, the linker, the
# sanitizer build, warnings as errors, precompiled headers and the optional unity
# build. Included by the top CMakeLists.txt before the folders are added;
# corvalt_finish_build() runs after them, over every target they made.

option(CORVALT_UNITY "Compile each library's sources in batches (unity build)" OFF)
option(CORVALT_PCH "Precompile the heavy Qt and standard headers, once per set of headers" ON)
option(CORVALT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(CORVALT_CCACHE_SIZE "20G" CACHE STRING
  "Smallest size of the compiler cache (it is raised to this, never lowered)")

# The compiler cache. It is set up here rather than in the user's ccache
# settings, so that a fresh clone in any folder of any machine shares the cache
# of an earlier clone: paths under the source root are hashed relative to it
# (base_dir), the build folder is not hashed, and the debug information names
# the files relative to the root (-ffile-prefix-map), so that two clones of one
# commit produce the same objects. The headers of a fresh clone are all new,
# hence the mtime/ctime sloppiness; the precompiled headers need pch_defines
# and time_macros.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(_ccache_env
    "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
    "CCACHE_NOHASHDIR=1"
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
  # The cache size only ever grows: a larger cache shared with other work stays as it is.
  execute_process(COMMAND ${CCACHE_PROGRAM} --get-config max_size
    OUTPUT_VARIABLE _ccache_size OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _ccache_rc)
  if(_ccache_rc EQUAL 0)
    function(_corvalt_bytes text out)
      string(REGEX MATCH "^([0-9.]+) *([KMGT]?)i?B?$" _m "${text}")
      set(_n "${CMAKE_MATCH_1}")
      if(_n STREQUAL "")
        set(${out} 0 PARENT_SCOPE)
        return()
      endif()
      string(REGEX REPLACE "\\..*" "" _n "${_n}")
      set(_scale 1)
      if(CMAKE_MATCH_2 STREQUAL "K")
        set(_scale 1000)
      elseif(CMAKE_MATCH_2 STREQUAL "M")
        set(_scale 1000000)
      elseif(CMAKE_MATCH_2 STREQUAL "G")
        set(_scale 1000000000)
      elseif(CMAKE_MATCH_2 STREQUAL "T")
        set(_scale 1000000000000)
      endif()
      math(EXPR _b "${_n} * ${_scale}")
      set(${out} ${_b} PARENT_SCOPE)
    endfunction()
    _corvalt_bytes("${_ccache_size}" _have)
    _corvalt_bytes("${CORVALT_CCACHE_SIZE}" _want)
    if(_have GREATER 0 AND _have LESS _want)
      list(APPEND _ccache_env "CCACHE_MAXSIZE=${CORVALT_CCACHE_SIZE}")
    endif()
  endif()
  find_program(CORVALT_ENV_PROGRAM env)
  if(CORVALT_ENV_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CORVALT_ENV_PROGRAM} ${_ccache_env} ${CCACHE_PROGRAM})
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${_ccache_env} ${CCACHE_PROGRAM})
  endif()
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()

# The linker: mold or lld when installed, both far quicker than the default.
if(NOT CORVALT_LINKER)
  find_program(_mold ld.mold)
  find_program(_lld ld.lld)
  if(_mold)
    set(CORVALT_LINKER mold)
  elseif(_lld)
    set(CORVALT_LINKER lld)
  else()
    set(CORVALT_LINKER default)
  endif()
  set(CORVALT_LINKER ${CORVALT_LINKER} CACHE STRING "Linker: mold, lld or default")
endif()
if(NOT CORVALT_LINKER STREQUAL "default")
  add_link_options("-fuse-ld=${CORVALT_LINKER}")
endif()

if(CORVALT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every warning of the project's own code an error, for a local build that stops at
# the first one. The outside libraries' headers come in as system headers (-isystem)
# and warn of nothing. Off by default, so that `make build` keeps the flags CI builds
# with (CI reads its build's log instead: .ci/run) and shares the compiler cache.
option(CORVALT_WERROR "Make every compiler warning of the project's own code an error" OFF)
if(CORVALT_WERROR)
  add_compile_options(-Werror)
endif()

# The unity build compiles each target's sources in batches of eight. The
# sources whose file-local names would clash with another's in one batch are
# found when configuring (tools/unity-clashes.py) and compiled alone.
if(CORVALT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # In a batch every source is an included file, and GCC then warns of each class
  # of an anonymous namespace that a test case derives from.
  add_compile_options(-Wno-subobject-linkage)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# The headers every library precompiles: the standard library's and Qt's most
# used ones. Only system headers, so that the precompiled header is the same in
# every clone and the compiler cache shares it.
set(CORVALT_PCH_CORE
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept>
  <string> <unordered_map> <utility> <variant> <vector>
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QMap> <QObject> <QString>
  <QStringList> <QVariant>)
set(CORVALT_PCH_GUI <QWidget> <QApplication> <QPainter> <QFont> <QColor>)
set(CORVALT_PCH_TEST <gtest/gtest.h>)
set(CORVALT_PCH_BENCH <benchmark/benchmark.h>)
set(CORVALT_PCH_MIN_SOURCES 1 CACHE STRING "A target with fewer sources is compiled without a precompiled header")

# Every target that <targets> reach through their links, themselves included: the
# project's own and the imported ones (an imported target's own links are not
# followed).
function(corvalt_link_closure targets out)
  set(todo ${targets})
  set(seen)
  while(todo)
    list(POP_FRONT todo t)
    if(t MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(t "${CMAKE_MATCH_1}")
    endif()
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilinks ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links ilinks)
      if(l AND NOT l MATCHES "NOTFOUND$" AND (NOT l MATCHES "^\\$<" OR l MATCHES "^\\$<LINK_ONLY:"))
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Whether <target> reaches Qt6::Widgets through its links.
function(_corvalt_links_widgets target out)
  corvalt_link_closure(${target} reached)
  if("Qt6::Widgets" IN_LIST reached)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(_corvalt_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _corvalt_targets_in(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The C++ sources of <target>, as absolute paths.
function(_corvalt_cpp_sources target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(result)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.(cpp|cc|cxx)$" AND NOT s MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE abs)
      list(APPEND result ${abs})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The targets of <targets> that compile sources.
function(_corvalt_compiled targets out)
  set(result)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      list(APPEND result ${t})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Keeps out of the unity batches the sources that would clash there.
function(_corvalt_unity_exclusions targets)
  set(listing "")
  foreach(t IN LISTS targets)
    _corvalt_cpp_sources(${t} sources)
    foreach(s IN LISTS sources)
      string(APPEND listing "${t}\t${s}\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unity-sources.txt "${listing}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/unity-clashes.py ${PROJECT_SOURCE_DIR}
    INPUT_FILE ${CMAKE_BINARY_DIR}/unity-sources.txt
    OUTPUT_VARIABLE alone OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tools/unity-clashes.py failed (${rc})")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/unity-alone.txt "${alone}\n")
  string(REPLACE "\n" ";" alone "${alone}")
  string(REPLACE "\n" ";" listing "${listing}")
  foreach(line IN LISTS listing)
    string(REPLACE "\t" ";" pair "${line}")
    list(LENGTH pair n)
    if(n EQUAL 2)
      list(GET pair 0 t)
      list(GET pair 1 s)
      if(s IN_LIST alone)
        set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

# The target that precompiles one set of headers for every target using that set:
# an object library of one empty source, linked only to the outside libraries the
# headers come from, so that it compiles with the tree's flags and the definitions
# of those libraries, and depends on no target of the tree (a target reusing its
# header depends on it). Its name in <out>.
function(_corvalt_pch_donor headers widgets kind out)
  set(name corvalt_pch_core)
  if(widgets)
    set(name corvalt_pch_gui)
  endif()
  if(kind)
    string(APPEND name "_${kind}")
  endif()
  if(NOT TARGET ${name})
    set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Compiled only for the precompiled header it carries.\n")
    endif()
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    if(widgets)
      target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    if(kind STREQUAL "test")
      target_link_libraries(${name} PRIVATE GTest::gtest)
    elseif(kind STREQUAL "bench")
      target_link_libraries(${name} PRIVATE benchmark::benchmark)
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Gives every library, test and benchmark of the tree a precompiled header, the
# one of the targets that include the same headers (a build folder holds one copy
# of each set, not one per target), and sets the unity batches apart from the
# sources that would clash.
function(corvalt_finish_build)
  _corvalt_targets_in(${PROJECT_SOURCE_DIR} all)
  _corvalt_compiled("${all}" targets)
  if(CORVALT_UNITY)
    _corvalt_unity_exclusions("${targets}")
  endif()
  if(NOT CORVALT_PCH)
    return()
  endif()
  get_property(tests GLOBAL PROPERTY CORVALT_TEST_TARGETS)
  get_property(benches GLOBAL PROPERTY CORVALT_BENCHMARK_TARGETS)
  foreach(t IN LISTS targets)
    _corvalt_cpp_sources(${t} sources)
    list(LENGTH sources n)
    if(n LESS CORVALT_PCH_MIN_SOURCES)
      continue()
    endif()
    set(headers ${CORVALT_PCH_CORE})
    _corvalt_links_widgets(${t} widgets)
    if(widgets)
      list(APPEND headers ${CORVALT_PCH_GUI})
    endif()
    set(kind "")
    if(t IN_LIST tests)
      list(APPEND headers ${CORVALT_PCH_TEST})
      set(kind test)
    elseif(t IN_LIST benches)
      list(APPEND headers ${CORVALT_PCH_BENCH})
      set(kind bench)
    endif()
    _corvalt_pch_donor("${headers}" ${widgets} "${kind}" donor)
    target_precompile_headers(${t} REUSE_FROM ${donor})
  endforeach()
endfunction()
