# One command each: `make play` builds and starts the game; `make test` runs every test in the
# normal, the sanitizer and the clang build, the tools' tests, the browser tests, and installs
# the game into a temporary prefix to run it from there. Both install missing Debian packages
# first. `make web` builds the browser game into build/web, `make serve-web` serves it.
# `make deb` builds the Debian package in build/release.
JOBS ?= $(shell nproc)
PRESETS := default asan clang
PYTHON := /usr/bin/python3

PORT ?= 8000

.PHONY: deps build test tools-test web serve-web web-test play sim bench deb clean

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
	for d in data sprites synth; do $(PYTHON) -m unittest discover -s tools/$$d || exit 1; done
	$(PYTHON) tools/data/make_tables.py --check

# The wasm libraries are built once per version into ~/.cache/aerolane-web; the game into
# build/web-build, the page into build/web.
web: deps
	JOBS=$(JOBS) tools/web/build-web.sh

serve-web:
	@test -f build/web/aerolane.js || { echo "build/web is empty: make web first"; exit 1; }
	$(PYTHON) tools/web/serve.py build/web --port $(PORT)

# The page in headless Chromium; the scripted cases compare with build/default's aerolane-sim.
web-test: web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error && npm test

play: build
	./build/default/aerolane

sim: build
	./build/default/aerolane-sim script

bench: build
	./build/default/aerolane_bench

deb: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

clean:
	rm -rf build
