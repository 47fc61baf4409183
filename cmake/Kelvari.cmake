# Helpers of the build. Each folder's CMakeLists.txt includes the *.cmake fragments beside it
# and adds the subfolders that have a CMakeLists.txt, so that a new area plugs in by adding its
# own fragment, never by editing another area's list.

macro(kelvari_fragments)
  file(GLOB _kelvari_frags CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  list(SORT _kelvari_frags)
  foreach(_f ${_kelvari_frags})
    include(${_f})
  endforeach()
endmacro()

macro(kelvari_subdirs)
  file(GLOB _kelvari_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _kelvari_children)
  foreach(_c ${_kelvari_children})
    if(IS_DIRECTORY ${_c} AND EXISTS ${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endmacro()

# A library of the core: plain C++, no Qt, GL or SDL. It sees the whole core include tree and
# joins the interface library kelvari_core that the programs link.
function(kelvari_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${KELVARI_CORE_INCLUDE})
  if(NOT name STREQUAL "kelvari_base")
    target_link_libraries(${name} PUBLIC kelvari_base)
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVARI_CORE_LIBS ${name})
endfunction()

# A test executable of one core library, run by ctest under the label "core" (the sanitizer
# build runs exactly these).
function(kelvari_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE kelvari_test_support GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS core TIMEOUT 900)
endfunction()

# A program of the program folder.
function(kelvari_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVARI_PROGRAM_DIR})
endfunction()

# A library of tool windows (Qt Widgets, on the tool-window base). It joins the interface
# library kelvari_windows whole, so that the registrar of each of its windows is linked in.
function(kelvari_window_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC kelvari_toolwindow)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(kelvari_windows INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()
