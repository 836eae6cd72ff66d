# The game window driven through its controls under the offscreen platform.
add_executable(window_tests window_test.cpp window_fixture.h window_fixture.cpp)
target_link_libraries(window_tests PRIVATE klevunya_window Qt6::Test GTest::gtest)
gtest_discover_tests(window_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
