# The two commands: `make play` plays the game headless, `make test` runs every test.
PRESET ?= dev
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: play test deps build asan-test clean

deps:
	@sh tools/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/crystalkeep boot

test: build
	ctest --preset $(PRESET) -j $(JOBS)

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
