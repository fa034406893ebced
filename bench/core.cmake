# SPDX-License-Identifier: GPL-3.0-or-later
# The calculation core's benchmark: the cost of a key with a long history, and
# the memory an entry takes.
add_executable(bench_core ${CMAKE_CURRENT_LIST_DIR}/core_laskuri.cpp)
target_link_libraries(bench_core PRIVATE pintorel_core benchmark::benchmark)
pintorel_warnings(bench_core)
set_target_properties(bench_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
