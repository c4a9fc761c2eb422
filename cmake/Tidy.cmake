# `cmake --build build --target tidy` runs clang-tidy with the checks of .clang-tidy over our own code.
# It needs Debian's clang-tidy package, and is not part of `./check`: a full run takes a long while.
set(TIDY_JOBS 3 CACHE STRING "How many clang-tidy processes the tidy target runs at once")
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy-14 run-clang-tidy)
if(RUN_CLANG_TIDY)
    # The flags come from a GCC build, so clang is told to pass over the warnings it does not know;
    # and Boost 1.74 offers its coroutines to GCC alone, though clang 14 reads them as well.
    add_custom_target(tidy
        COMMAND ${RUN_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} -j ${TIDY_JOBS} -quiet
                -extra-arg=-Wno-unknown-warning-option
                -extra-arg=-DBOOST_ASIO_HAS_CO_AWAIT -extra-arg=-DBOOST_ASIO_HAS_STD_COROUTINE
                "-header-filter=^${PROJECT_SOURCE_DIR}/(src|tools|tests)/"
                "^${PROJECT_SOURCE_DIR}/(src|tools|tests|cmake)/"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL
        VERBATIM)
else()
    add_custom_target(tidy COMMAND ${CMAKE_COMMAND} -E echo "The tidy target needs clang-tidy: apt-get install clang-tidy"
                      COMMAND ${CMAKE_COMMAND} -E false)
endif()
