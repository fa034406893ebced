# SPDX-License-Identifier: GPL-3.0-or-later
# The commands of the README: `make run`, `make test` and `make package`.
# Each installs what is missing (as root through apt-get; otherwise it prints
# the command to run), configures, builds and does its job.

SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
BUILD_TYPE ?= Debug
else
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# TESTING=OFF builds the program alone: no GoogleTest, no Google Benchmark.
TESTING ?= ON

# What building the program needs; what packaging it needs; and what the
# tests and benchmarks need on top (the install and package tests validate
# the desktop files and build a .deb).
RUN_PACKAGES := make cmake g++ qt6-base-dev libfontconfig-dev libharfbuzz-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
PACKAGE_PACKAGES := dpkg-dev file
TEST_PACKAGES := libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb xauth poppler-utils \
                 libxcb1-dev desktop-file-utils appstream groff-base $(PACKAGE_PACKAGES)
PACKAGES = $(RUN_PACKAGES) $(if $(filter ON,$(TESTING)),$(TEST_PACKAGES))

.PHONY: all deps configure build run test bench package check-format fuzz soak clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run:"; \
	    echo "  sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DPINTOREL_SANITIZE=$(SANITIZE) \
	  -DBUILD_TESTING=$(TESTING) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Running needs the program only; the same tree is reconfigured without the
# tests, which costs no rebuild.
run: TESTING = OFF
run: build
	$(BUILD)/app/pintorel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  case "$$b" in *bench_bare_*) continue;; esac; \
	  [ -f "$$b" ] && [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; \
	done
	@if [ -x $(BUILD)/bench/startup_launcher ]; then \
	  xvfb-run -a $(BUILD)/bench/startup_launcher 21 $(BUILD)/bench/bench_bare_window \
	    $(BUILD)/bench/bench_bare_text_window $(BUILD)/app/pintorel; \
	fi
	@bench/batch_stream.sh $(BUILD)/app/pintorel

# A Debian package of a Release build in its own tree, dependencies from
# dpkg-shlibdeps; the .deb lands in build-release/.
package: BUILD = build-release
package: BUILD_TYPE = Release
package: TESTING = OFF
package: PACKAGES = $(RUN_PACKAGES) $(PACKAGE_PACKAGES)
package: build
	@cd $(BUILD) && cpack -G DEB

# The format check CI runs before the tests: clang-format's idea of every C++
# file, and a licence line in every source file.
check-format: PACKAGES = clang-format git
check-format: deps
	@tools/check-format.sh

# libFuzzer targets (fuzz/) built by clang with ASan and UBSan in their own
# tree, each run FUZZ_RUNS times from its seed corpus; clang and its runtime
# are installed only here.
FUZZ_RUNS ?= 1000000
FUZZ_TARGETS ?=
fuzz: PACKAGES = make cmake clang libclang-rt-14-dev
fuzz: deps
	@cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	fuzz/aja.sh build-fuzz $(FUZZ_RUNS) $(FUZZ_TARGETS)

# A real window under Xvfb driven with random keys, clicks, menus and pastes
# for SOAK_SECONDS, checked by the program's own self-check: a Debug build
# with ASan, UBSan and PINTOREL_SOAK in build-soak. Logs, verdicts and the
# resident-memory samples land in build-soak/soak/.
# SOAK_SANITIZE=0 soaks an optimised build without sanitizers in
# build-soak-plain, whose resident memory tells more than ASan's.
SOAK_SECONDS ?= 600
SOAK_SEED ?=
SOAK_SANITIZE ?= 1
SOAK_BUILD = $(if $(filter 1,$(SOAK_SANITIZE)),build-soak,build-soak-plain)
soak: PACKAGES = $(RUN_PACKAGES) xvfb xdotool xclip python3
soak: deps
	@cmake -S . -B $(SOAK_BUILD) -DPINTOREL_SOAK=ON -DBUILD_TESTING=OFF \
	  $(if $(filter 1,$(SOAK_SANITIZE)),-DCMAKE_BUILD_TYPE=Debug -DPINTOREL_SANITIZE=ON,-DCMAKE_BUILD_TYPE=RelWithDebInfo) \
	  >/dev/null
	@cmake --build $(SOAK_BUILD) -j $(JOBS) --target pintorel
	@rm -rf $(SOAK_BUILD)/soak
	tools/soak/soak.py $(SOAK_BUILD)/app/pintorel --seconds $(SOAK_SECONDS) --out $(SOAK_BUILD)/soak \
	  $(if $(SOAK_SEED),--seed $(SOAK_SEED))

clean:
	rm -rf build build-sanitize build-release build-fuzz build-soak build-soak-plain
