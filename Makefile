# The two commands: `make play` plays the game headless, `make test` runs every test.
PRESET ?= dev
# At most 8 compile jobs, fewer on a smaller machine.
JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 4); [ $$n -gt 8 ] && n=8; echo $$n)
CTEST_FLAGS = --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: play test deps build asan-test clean

deps:
	@sh tools/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@env -u MAKEFLAGS -u MAKELEVEL cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/crystalkeep play --scene 4 --level 1 --agent defender --seed 1

test: build
	ctest --preset $(PRESET) $(CTEST_FLAGS)

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

clean:
	rm -rf build
