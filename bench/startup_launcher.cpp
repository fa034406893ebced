// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and memory of a GUI program: starts it, waits on the X server
// until a top-level window is mapped, reads the process's resident memory at
// that moment and ends it. Repeats and prints the median of each program.
//
//   startup_launcher RUNS PROGRAM [PROGRAM...]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long ResidentKt(pid_t pid) {
    std::ifstream tila("/proc/" + std::to_string(pid) + "/status");
    std::string rivi;
    while (std::getline(tila, rivi))
        if (rivi.rfind("VmRSS:", 0) == 0) return std::strtol(rivi.c_str() + 6, nullptr, 10);
    return 0;
}

struct Tulos {
    double ms;
    long kt;
};

bool Kaynnista(const char* ohjelma, Tulos& tulos) {
    // A busy X server now and then refuses a connection; try again a little later.
    xcb_connection_t* yhteys = xcb_connect(nullptr, nullptr);
    for (int yritys = 0; yritys < 50 && xcb_connection_has_error(yhteys); ++yritys) {
        xcb_disconnect(yhteys);
        usleep(20000);
        yhteys = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(yhteys)) {
        std::fprintf(stderr, "cannot connect to the X display (%d)\n",
                     xcb_connection_has_error(yhteys));
        return false;
    }
    xcb_screen_t* naytto = xcb_setup_roots_iterator(xcb_get_setup(yhteys)).data;
    const uint32_t maski = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(yhteys, naytto->root, XCB_CW_EVENT_MASK, &maski);
    xcb_flush(yhteys);

    const auto alku = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(ohjelma, ohjelma, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool kartoitettu = false;
    while (xcb_generic_event_t* e = xcb_wait_for_event(yhteys)) {
        const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(e);
        if (map) {
            kartoitettu = true;
            break;
        }
    }
    if (!kartoitettu)
        std::fprintf(stderr, "connection error %d\n", xcb_connection_has_error(yhteys));
    const auto loppu = std::chrono::steady_clock::now();
    tulos.ms = std::chrono::duration<double, std::milli>(loppu - alku).count();
    tulos.kt = ResidentKt(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(yhteys);
    return kartoitettu;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::printf("startup: skipped, no X display (run under xvfb-run)\n");
        return 0;
    }
    // A store of its own, so that the measured program starts as on a first run.
    char kansio[] = "/tmp/pintorel-bench-XXXXXX";
    if (mkdtemp(kansio)) setenv("XDG_CONFIG_HOME", kansio, 1);
    const int kerrat = std::max(1, std::atoi(argv[1]));
    const int ohjelmia = argc - 2;
    std::vector<std::vector<double>> ajat(static_cast<std::size_t>(ohjelmia));
    std::vector<std::vector<long>> muistit(static_cast<std::size_t>(ohjelmia));
    // Round by round, one run of each program, after one warm-up round that is
    // not counted: a change in the machine's load then touches all programs alike.
    for (int k = -1; k < kerrat; ++k) {
        for (int i = 0; i < ohjelmia; ++i) {
            Tulos t{};
            if (!Kaynnista(argv[i + 2], t)) {
                std::fprintf(stderr, "%s: no window mapped\n", argv[i + 2]);
                return 1;
            }
            if (k < 0) continue;
            ajat[static_cast<std::size_t>(i)].push_back(t.ms);
            muistit[static_cast<std::size_t>(i)].push_back(t.kt);
        }
    }
    for (int i = 0; i < ohjelmia; ++i) {
        auto& a = ajat[static_cast<std::size_t>(i)];
        auto& m = muistit[static_cast<std::size_t>(i)];
        std::sort(a.begin(), a.end());
        std::sort(m.begin(), m.end());
        std::printf("%-40s median %7.1f ms to window mapped, RSS %6.1f MiB (%d runs)\n",
                    argv[i + 2], a[a.size() / 2], static_cast<double>(m[m.size() / 2]) / 1024.0,
                    kerrat);
    }
    return 0;
}
