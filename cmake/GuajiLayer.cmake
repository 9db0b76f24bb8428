# Helpers shared by the layer, test and benchmark definitions.

function(guaji_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 warns about its own standard headers in a few optimised paths.
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
  endif()
endfunction()

# The sources below a folder, without those below its EXCLUDE subfolders (each their own library).
function(guaji_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(sub IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/${sub}(/|$)")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# guaji_layer(<target> <folder> [EXCLUDE <subfolders>...] [LINKS <libs>...]): one static library made
# of every source below the folder, except those below the EXCLUDE subfolders. A folder that has no
# sources yet gives an interface library, so the tree always builds.
function(guaji_layer target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINKS" ${ARGN})
  guaji_sources(sources ${folder} ${ARG_EXCLUDE})
  if(sources)
    add_library(${target} STATIC ${sources})
    guaji_warnings(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# guaji_test(<name> <folder> [EXCLUDE <subfolders>...] [LINKS <libs>...] [SHARDS <suites>...]): one
# GoogleTest binary made of every source below tests/<folder> (but its EXCLUDE subfolders),
# registered with CTest as one test with a time limit (or one per suite of SHARDS). Database tests
# get their own database per CTest test.
function(guaji_test name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINKS;SHARDS" ${ARGN})
  guaji_sources(sources tests/${folder} ${ARG_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  guaji_warnings(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # With SHARDS (test suite names), one CTest test per suite, each with a database of its own, so
  # that the suites of one long binary run side by side.
  set(tests ${name})
  if(ARG_SHARDS)
    list(TRANSFORM ARG_SHARDS PREPEND ${name}. OUTPUT_VARIABLE tests)
  endif()
  foreach(test IN LISTS tests)
    string(REPLACE "." "_" test_name ${test})
    set(filter "")
    if(ARG_SHARDS)
      string(REPLACE "${name}." "" suite ${test})
      set(filter --gtest_filter=${suite}.*)
    endif()
    add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1 ${filter})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "GUAJI_SOURCE_DIR=${CMAKE_SOURCE_DIR};GUAJI_TEST_NAME=${test_name}"
      TIMEOUT ${GUAJI_TEST_TIMEOUT})
  endforeach()
endfunction()

# guaji_bench(<name> <sources...> [LINKS <libs>...]): one Google Benchmark program in bin/.
function(guaji_bench name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  guaji_warnings(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
