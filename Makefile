# The two commands of the README: `make run` and `make test`. Both install what is missing,
# configure a Release build in build/ and build with every core first.
BUILD_DIR ?= build
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
ARGS      ?=

.PHONY: all setup configure build run test bench sanitize fuzz install clean web web-test web-serve

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/qvbubbles $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || exit 1; done
	@bash bench/measure_game.sh $(BUILD_DIR)

# The program, its levels, desktop entry and icon under PREFIX (DESTDIR is honoured too).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in their own build folder
# (g++ brings their run-time libraries with it, so the set-up needs nothing more). Leaks are checked
# in every program the tests run, the game in its window included. The suppressions name the one
# outside library whose global state stays behind (tests/lsan.supp). Without a GPU device (CI) the
# window draws with SDL's software renderer; a GL driver (seen with Mesa's software one) keeps
# memory after presenting a frame that cannot be traced through its frames, so on a machine with a
# GPU run the window tests here with SDL_RENDER_DRIVER=software.
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer programs (clang) for the loaders and parsers, each run FUZZ_SECONDS at once.
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
fuzz:
	@bash scripts/setup.sh fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQV_WITH_SDL=OFF -DQV_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	@bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz build-web

# The game in a browser: Debian's emscripten, and the libraries built once from their Debian
# sources into build-web/deps; the page and its files at the top of build-web/.
WEB_DIR  ?= build-web
WEB_PORT ?= 8000
WEB_HOST ?= 127.0.0.1
web:
	@bash scripts/build-web.sh $(WEB_DIR)

# The page in a headless Chromium: title, map, a level played by touch, saves across a reload.
web-test: web
	@node tests/browser/run.mjs $(WEB_DIR)

web-serve: web
	@echo "serving $(WEB_DIR) on http://$(WEB_HOST):$(WEB_PORT)/ (Ctrl-C stops)"
	@cd $(WEB_DIR) && python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST)

# The shipped levels against their plan: each played by the careful and the casual player on the
# proof's seeds 1000-1099, which the generator never uses; fails when a level leaves its band (by
# more than chance), is won by its first shot too often, or the curve breaks. docs/levels.md keeps
# the last table.
LEVELS_JOBS ?= 6
.PHONY: levels-check
levels-check: build
	./$(BUILD_DIR)/qvbubbles autoplay --level all --check-plan --markdown --jobs $(LEVELS_JOBS)
