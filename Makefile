# The two commands of the README: `make run` and `make test`.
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

PACKAGES := make cmake g++ qt6-base-dev libgtest-dev libbenchmark-dev \
            fonts-dejavu-core xvfb xauth poppler-utils libxcb1-dev \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n

.PHONY: all deps configure build run test bench clean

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
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DPINTOREL_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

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

clean:
	rm -rf build build-sanitize
