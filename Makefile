# One command each: `make play` builds and starts the game, `make test` runs every test in the
# normal and the sanitizer build. Both install missing Debian packages first.
JOBS ?= $(shell nproc)

.PHONY: deps build test play sim bench clean

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

test: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

play: build
	./build/default/aerolane

sim: build
	./build/default/aerolane-sim script

bench: build
	./build/default/aerolane_bench

clean:
	rm -rf build
