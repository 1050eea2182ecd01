# tarnwick_library(<folder> <link arguments>...): a static library of every source below the folder.
function(tarnwick_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} ${ARGN})
endfunction()

# tarnwick_tests(<folder> <libraries>...): the program <folder>_tests, of every *_test.cpp below the folder and the
# fixtures beside them.
function(tarnwick_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE support GTest::gmock_main ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# tarnwick_threaded(<pattern>...): the sources that run on, or share data with, other threads. Only these are built with
# ThreadSanitizer; the rest come out of the compiler cache as the release build left them.
function(tarnwick_threaded)
    if(TARNWICK_CHECK_THREADS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
        set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=thread -O1 -g1 -Wno-maybe-uninitialized)
    endif()
endfunction()
