# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the paper tape: saving, exporting and printing a long tape, and one key's
# way to a repainted tape on the offscreen platform.
add_executable(bench_tape ${CMAKE_CURRENT_LIST_DIR}/tape_bench.cpp)
target_link_libraries(bench_tape PRIVATE pintorel_tape benchmark::benchmark)
pintorel_warnings(bench_tape)
