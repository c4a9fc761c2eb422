# Sets `result` to every C++ file below the given folders, except the programs' main.cpp.
function(collect_sources result)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(add_all_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# add_check(<name> [DISPLAY] COMMAND <program> <arguments>...)
# A test that stays out of the user's own folders. DISPLAY gives it an X server of its own.
function(add_check name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "" "COMMAND")
    list(POP_FRONT arg_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    if(arg_DISPLAY)
        set(program ${PROJECT_SOURCE_DIR}/scripts/with-display ${program})
    endif()
    add_test(NAME ${name} COMMAND ${program} ${arg_COMMAND})
    set(home ${PROJECT_BINARY_DIR}/test-home)
    set_tests_properties(${name} PROPERTIES TIMEOUT 1500 ENVIRONMENT
        "XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache")
    if(leak_check_environment)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${leak_check_environment})
    endif()
endfunction()

# Under AddressSanitizer the leak check runs at exit, after Qt has closed the X display and Mesa has
# unloaded its software driver. Nothing then points to the driver's once-only tables, and they are
# reported with frames that can no longer be named, so no suppression could match them. Loading the
# driver ahead of everything keeps it mapped to the end, and its tables count as reachable, as they
# are. The driver then comes before the sanitizer's runtime, so the runtime must not insist on coming
# first. Leaks of system libraries that stay loaded are listed, one library each, in
# tests/system-leaks.supp; the count of what it matched is not printed, since a test may check that
# a program writes nothing it does not expect.
set(leak_check_environment)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize=[^ ]*address")
    find_file(software_gl_driver swrast_dri.so
        PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri NO_DEFAULT_PATH REQUIRED)
    set(leak_check_environment
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/system-leaks.supp:print_suppressions=0"
        "ASAN_OPTIONS=verify_asan_link_order=0"
        "LD_PRELOAD=${software_gl_driver}")
endif()
