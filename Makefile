# The two commands of the README. Each installs missing system packages first.
.PHONY: play test deps build clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/install-deps.sh

build: deps
	@bash scripts/build.sh build

play: build
	@bash scripts/play.sh

test:
	@bash scripts/test.sh

clean:
	rm -rf build build-asan build-fuzz
