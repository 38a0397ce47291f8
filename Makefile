# One command each: `make play` builds and starts the game, `make test` runs every test in the
# normal, the sanitizer and the clang build. Both install missing Debian packages first.
JOBS ?= $(shell nproc)
PRESETS := default asan clang

.PHONY: deps build test play sim bench clean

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

play: build
	./build/default/aerolane

sim: build
	./build/default/aerolane-sim script

bench: build
	./build/default/aerolane_bench

clean:
	rm -rf build
