# make run: set up, build and start the game.  make test: set up, build and run every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all setup build run test test-sanitize test-clang bench install uninstall format check-format clean

all: build

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/darkchess

test: build
	ctest --test-dir $(BUILD) --output-on-failure --timeout 900 -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDARKCHESS_SANITIZE=ON -DDARKCHESS_BENCH=OFF \
	  -DDARKCHESS_WINDOW=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure --timeout 900 -j $(JOBS)

# A warning-free build with Clang, and its tests.
test-clang: setup
	@CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDARKCHESS_WERROR=ON \
	  -DDARKCHESS_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure --timeout 900 -j $(JOBS)

# The benchmarks, the headless goals' figures, the 300-game soak of one process, and the real window's
# CPU, first frame and peak memory in play (under Xvfb, the largest at a 1080x1920 screen's window).
bench: build
	@for b in $(BUILD)/bench/darkchess-bench*; do [ -x "$$b" ] && "$$b"; done
	@scripts/bench-goals $(BUILD)
	@soak=$(BUILD)/tests/window/darkchess-window-tests; [ ! -x "$$soak" ] || \
	  DARKCHESS_SOAK_GAMES=300 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$$soak" --gtest_filter='Soak.*'
	@scripts/idle-cpu $(BUILD)
	@scripts/first-frame 1080x1920 10 3 $(BUILD)
	@scripts/play-memory 1080x1920 1 60 $(BUILD)

# The game, its desktop entry and its icon under PREFIX (DESTDIR stages them elsewhere). PREFIX and
# DESTDIR reach the recipes as they were given, through the environment: neither make nor the shell
# reads a space, a `$`, a backtick or a quote in them.
export DARKCHESS_PREFIX := $(value PREFIX)
override DESTDIR := $(value DESTDIR)
export DESTDIR

install: build
	cmake --install "$(BUILD)" --prefix "$$DARKCHESS_PREFIX"

uninstall:
	rm -f "$$DESTDIR$$DARKCHESS_PREFIX/bin/darkchess" "$$DESTDIR$$DARKCHESS_PREFIX/share/applications/darkchess.desktop" \
	  "$$DESTDIR$$DARKCHESS_PREFIX/share/icons/hicolor/256x256/apps/darkchess.png"

# Formats every C++ file; a clang-format of another major version than the tree's is refused first,
# as check-format refuses it.
format:
	@scripts/require-clang-format "make format"
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

# Fails on a C++ file that is not formatted (CI runs it).
check-format:
	@scripts/check-format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD)
