# One command each: `make play` builds the game alone and starts it; `make test` runs every
# test in the normal, the sanitizer and the clang build, the tools' tests, the browser tests,
# and installs the game into a temporary prefix to run it from there. Both install missing
# Debian packages first. `make web` builds the browser game into build/web, `make serve-web`
# serves it. `make deb` builds the Debian package in build/release. `make fuzz
# FUZZ_SECONDS=600` fuzzes each target for that long, all at once (the test run gives each a
# few seconds); `make soak` is the long form of the soaks: 1,000 autopilot flights on the
# release and the sanitizer build and an hour of game time in the desktop build. `JOBS=N` sets
# the parallel compiles and tests (default: every core).
JOBS ?= $(shell nproc)
PRESETS := default asan clang fuzz
PYTHON := /usr/bin/python3
space := $(subst ,, )
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := tables script store replay progress

PORT ?= 8000
# 127.0.0.1: this machine only; 0.0.0.0: the phones of the network too.
HOST ?= 127.0.0.1

.PHONY: deps build test tools-test web serve-web web-test play sim bench deb clean fuzz soak

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

test: deps
	for p in $(PRESETS); do \
	  cmake --preset $$p >/dev/null && cmake --build --preset $$p -j $(JOBS) && \
	  ctest --preset $$p -j $(JOBS) || exit 1; \
	done
	$(MAKE) --no-print-directory tools-test
	$(MAKE) --no-print-directory web-test
	tools/check-install.sh build/default

# The generators' own tests, and the committed tables against their generator.
tools-test:
	$(PYTHON) -m unittest discover -s tools -p 'test_*.py'
	for d in data sprites synth web; do $(PYTHON) -m unittest discover -s tools/$$d || exit 1; done
	$(PYTHON) tools/data/make_tables.py --check

# The wasm libraries are built once per version into ~/.cache/aerolane-web; the game into
# build/web-build, the page into build/web.
web: deps
	JOBS=$(JOBS) tools/web/build-web.sh

serve-web:
	@test -f build/web/aerolane.js || { echo "build/web is empty: make web first"; exit 1; }
	$(PYTHON) tools/web/serve.py build/web --port $(PORT) --host $(HOST)

# The page in headless Chromium; the scripted cases compare with build/default's aerolane-sim.
web-test: web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error && npm test

# The game alone: no tests, benchmarks or fuzzers before it starts.
play: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS) --target aerolane
	./build/default/aerolane

sim: build
	./build/default/aerolane-sim script

bench: build
	./build/default/aerolane_bench

deb: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_KEEP_GOING=1 ctest --preset fuzz -j 5 \
	  -R '^fuzz_($(subst $(space),|,$(FUZZ_TARGETS)))$$'

# The release build's autopilot, then the desktop flies an hour; last the sanitizer build's
# autopilot, judged on its live heap (its allocator keeps the resident memory climbing) and
# checked for leaks as each job ends.
soak: deps
	cmake --preset default >/dev/null && cmake --build --preset default -j $(JOBS)
	./build/default/aerolane-sim autopilot --flights 1000 --jobs 4 --check --max-seconds 150 \
	  >/dev/null
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/default/aerolane --soak-seconds 3600
	cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS)
	./build/asan/aerolane-sim autopilot --flights 1000 --jobs 4 --check --max-seconds 150 \
	  >/dev/null

clean:
	rm -rf build
