# One command each: `make play` builds and starts the game; `make test` runs every test in the
# normal, the sanitizer and the clang build, the tools' tests, and installs the game into a
# temporary prefix to run it from there. Both install missing Debian packages first.
# `make deb` builds the Debian package in build/release.
JOBS ?= $(shell nproc)
PRESETS := default asan clang
PYTHON := /usr/bin/python3

.PHONY: deps build test tools-test play sim bench deb clean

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
	tools/check-install.sh build/default

# The generators' own tests, and the committed tables against their generator.
tools-test:
	$(PYTHON) -m unittest discover -s tools -p 'test_*.py'
	for d in data sprites synth; do $(PYTHON) -m unittest discover -s tools/$$d || exit 1; done
	$(PYTHON) tools/data/make_tables.py --check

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
