# SPDX-License-Identifier: GPL-3.0-or-later
# The window: key latency on the offscreen platform, and start-up against a
# bare Qt window (the launcher needs an X display; `make bench` runs it under xvfb-run).
add_executable(bench_app_keys ${CMAKE_CURRENT_LIST_DIR}/app_keys.cpp)
target_link_libraries(bench_app_keys PRIVATE pintorel_app Qt6::Test benchmark::benchmark)
pintorel_warnings(bench_app_keys)

# Keeping a 10^5-row tape between runs, and an operator key with keeping off and on.
add_executable(bench_keep_tapes ${CMAKE_CURRENT_LIST_DIR}/keep_tapes.cpp)
target_link_libraries(bench_keep_tapes PRIVATE pintorel_app Qt6::Test benchmark::benchmark)
pintorel_warnings(bench_keep_tapes)

qt_add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
pintorel_warnings(bench_bare_window)
qt_add_executable(bench_bare_text_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_compile_definitions(bench_bare_text_window PRIVATE BARE_WITH_TEXT)
target_link_libraries(bench_bare_text_window PRIVATE Qt6::Widgets)
pintorel_warnings(bench_bare_text_window)

find_library(XCB_LIBRARY xcb)
if(XCB_LIBRARY)
    add_executable(startup_launcher ${CMAKE_CURRENT_LIST_DIR}/startup_launcher.cpp)
    target_link_libraries(startup_launcher PRIVATE ${XCB_LIBRARY})
    pintorel_warnings(startup_launcher)
endif()
