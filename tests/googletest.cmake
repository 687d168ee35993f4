# GoogleTest with GoogleMock: the system's, or else fetched with git. A system may have the first alone
# (Debian splits them into libgtest-dev and libgmock-dev), which would otherwise fail only where a test
# program links GTest::gmock_main, with a message that names neither package.
include(FetchContent)
set(INSTALL_GTEST OFF)
FetchContent_Declare(googletest
    GIT_REPOSITORY https://github.com/google/googletest.git
    GIT_TAG v1.14.0
    GIT_SHALLOW ON
    SYSTEM
    FIND_PACKAGE_ARGS 1.11 CONFIG NAMES GTest)
FetchContent_MakeAvailable(googletest)
if(NOT TARGET GTest::gmock_main)
    message(FATAL_ERROR "GoogleTest was found without GoogleMock: install libgmock-dev, or configure with "
        "-DCMAKE_DISABLE_FIND_PACKAGE_googletest=ON to fetch both with git")
endif()
