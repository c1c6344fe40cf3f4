# Warnings are errors in our own code only; third-party headers come in as SYSTEM.
function(tidewell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
endfunction()

# ThreadSanitizer cannot share a program with AddressSanitizer: its own preset ("tsan", scripts/tsan.sh).
option(TIDEWELL_TSAN "Build with the thread sanitizer" OFF)
if(TIDEWELL_TSAN AND TIDEWELL_SANITIZE)
  message(FATAL_ERROR "TIDEWELL_TSAN and TIDEWELL_SANITIZE exclude each other")
endif()

function(tidewell_sanitize target)
  if(TIDEWELL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(TIDEWELL_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# tidewell_library_kind(out): SHARED or STATIC, as TIDEWELL_SHARED says.
function(tidewell_library_kind out)
  if(TIDEWELL_SHARED)
    set(${out} SHARED PARENT_SCOPE)
  else()
    set(${out} STATIC PARENT_SCOPE)
  endif()
endfunction()

# tidewell_library(name DIR dir [DEPS ...]): every .cpp below dir, headers included from the repo root.
function(tidewell_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  tidewell_library_kind(kind)
  add_library(${name} ${kind} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tidewell_warnings(${name})
  tidewell_sanitize(${name})
endfunction()

# tidewell_test(name SOURCES ... DEPS ...): one gtest program, its cases registered with CTest.
function(tidewell_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TIDEWELL_CONFIG_DIR="${TIDEWELL_CONFIG_DIR}"
                                             TIDEWELL_ASSETS_DIR="${TIDEWELL_ASSETS_DIR}")
  add_dependencies(${name} tidewell_assets)
  tidewell_warnings(${name})
  tidewell_sanitize(${name})
  include(GoogleTest)
  # From the build folder, where the compiler ran: a test that finds its data next to __FILE__ gets a
  # relative path there when ccache's base_dir is set.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # The discovery script splits every list it is given, so a list-valued ENVIRONMENT would lose all but
  # its first entry: a script read after the discovered tests sets it on each of them instead, with the
  # program's name as their label (ctest -L picks programs, as scripts/tsan.sh does).
  set(environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment}
       "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy\" LABELS ${name})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()

# tidewell_game_folders(out): the game's top folders, from the layer list (cmake/layers.txt), in its order.
function(tidewell_game_folders out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt lines REGEX "^[^#]")
  set(folders)
  foreach(line ${lines})
    string(REGEX MATCHALL "[^ ]+" words "${line}")
    list(LENGTH words count)
    if(count EQUAL 1)
      list(APPEND folders ${words})
    else()
      list(SUBLIST words 1 -1 paths)
      foreach(path ${paths})
        string(REGEX REPLACE "/.*" "" top ${path})
        list(APPEND folders ${top})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
