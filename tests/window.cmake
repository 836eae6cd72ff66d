# SPDX-FileCopyrightText: 2026 The Klevunya developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game window driven through its controls under the offscreen platform.
add_executable(window_tests window_test.cpp paint_test.cpp window_fixture.h window_fixture.cpp)
target_link_libraries(window_tests PRIVATE klevunya_window Qt6::Test GTest::gtest)
klevunya_offscreen_tests(window_tests)
gtest_discover_tests(window_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${KLEVUNYA_WINDOW_TIMEOUT}
    DISCOVERY_TIMEOUT 60)

# The same window on a double-density screen: same rectangles, double-size pictures.
add_test(NAME window_tests.double_density
    COMMAND window_tests
        --gtest_filter=WindowTest.PicturesHaveTheirTableSizesAndLooks:WindowTest.Cursors*)
set_tests_properties(window_tests.double_density PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;KLEVUNYA_EXPECT_RATIO=2"
    TIMEOUT ${KLEVUNYA_WINDOW_TIMEOUT})
# The cursors once more on a real X server, whose plugin reads hot spots its own way.
if(NOT WIN32)
    add_test(NAME window_tests.double_density_x11
        COMMAND xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp"
            $<TARGET_FILE:window_tests> --gtest_filter=WindowTest.Cursors*)
    set_tests_properties(window_tests.double_density_x11 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=2;KLEVUNYA_EXPECT_RATIO=2"
        TIMEOUT ${KLEVUNYA_WINDOW_TIMEOUT})
endif()

# Closing through the window system, in a real event loop; needs Qt's window-system interface.
add_executable(window_close_tests window_close_test.cpp)
target_link_libraries(window_close_tests PRIVATE klevunya_window Qt6::Test Qt6::GuiPrivate GTest::gtest)
set_target_properties(window_close_tests PROPERTIES AUTOMOC OFF)
klevunya_offscreen_tests(window_close_tests)
gtest_discover_tests(window_close_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${KLEVUNYA_WINDOW_TIMEOUT}
    DISCOVERY_TIMEOUT 60)

# Bad input in the cheat box, and what the 1 ms watch allocates.
add_executable(cheat_box_tests cheat_box_test.cpp window_fixture.h window_fixture.cpp)
target_link_libraries(cheat_box_tests PRIVATE klevunya_window Qt6::Test GTest::gtest)
klevunya_offscreen_tests(cheat_box_tests)
gtest_discover_tests(cheat_box_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${KLEVUNYA_WINDOW_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
