# One command each: `make play` builds and starts the game; `make test` runs every test in the
# normal, the sanitizer and the clang build, then installs the game into a temporary prefix and
# runs it from there. Both install missing Debian packages first. `make deb` builds the Debian
# package in build/release.
JOBS ?= $(shell nproc)
PRESETS := default asan clang

.PHONY: deps build test play sim bench deb clean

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
	tools/check-install.sh build/default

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
