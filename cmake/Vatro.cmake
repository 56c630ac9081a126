# Helpers shared by the folders' CMakeLists.

# vatro_library(<target> [STATIC|SHARED] [EXCLUDE <regex>] LIBS <deps...>)
# Builds every .cpp below the current folder (tests excluded) into one library.
# A folder that has no sources yet defines an INTERFACE target, so that
# dependants can already name it.
function(vatro_library target)
  cmake_parse_arguments(V "STATIC;SHARED" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(V_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${V_EXCLUDE}")
  endif()
  if(srcs)
    if(V_SHARED)
      add_library(${target} SHARED ${srcs})
    else()
      add_library(${target} STATIC ${srcs})
    endif()
    target_link_libraries(${target} PUBLIC ${V_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${V_LIBS})
  endif()
endfunction()

# vatro_test(<folder> LIBS <deps...>)
# One test executable per folder of tests/, every .cpp in it.
function(vatro_test name)
  cmake_parse_arguments(V "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe test_${name})
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${V_LIBS} testsupport GTest::gmock GTest::gtest_main)
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${exe} PRIVATE
    VATRO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    VATRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VATRO_BIN_DIR="${VATRO_BIN_DIR}")
  set(propiedades ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(VATRO_SANITIZE)
    # Leaks inside system libraries are not ours to report.
    list(APPEND propiedades ENVIRONMENT_MODIFICATION
         "LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    PROPERTIES ${propiedades})
endfunction()

# vatro_sin_qt(<test> <library>)
# A ctest that fails when the static library refers to a Qt symbol, or when
# a program linked with it alone (every library of its link interface kept
# as needed) loads a Qt library (scripts/sin-qt).
function(vatro_sin_qt nombre biblioteca)
  set(fuente ${CMAKE_CURRENT_BINARY_DIR}/${nombre}.cpp)
  file(WRITE ${fuente} "int main() { return 0; }\n")
  add_executable(${nombre} ${fuente})
  target_link_libraries(${nombre} PRIVATE ${biblioteca})
  target_link_options(${nombre} PRIVATE -Wl,--no-as-needed)
  set_target_properties(${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${nombre}
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sin-qt $<TARGET_FILE:${biblioteca}> $<TARGET_FILE:${nombre}>)
endfunction()
