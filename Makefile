# The whole set-up lives here: `make run` and `make test` work on a fresh
# Debian 12 machine.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: all deps configure build run test fuzz bench contact-sheets reference-pictures package screenshots clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: configure
	@cmake --build --preset $(PRESET) --target program
	$(BUILD)/Doodlewise.app/Contents/MacOS/Doodlewise

# The everyday suite: the soak is left to CI and to `ctest -L soak`.
test: build
	@ctest --preset $(PRESET) --label-exclude soak

# The readers' fuzz targets, built with clang, each run for FUZZ_SECONDS
# from its seeds in tests/fuzz/corpus; fails on a crash, a leak, an input
# slower than a second or one that needs more than 256 MiB.
FUZZ_SECONDS ?= 60
fuzz:
	@bash tools/install-deps.sh fuzz
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz
	@bash tests/fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# Every benchmark, then one line per budget: measured against its floor in
# the same run, ok or MISS.
bench: configure
	@bash tools/install-deps.sh bench
	@cmake --build --preset $(PRESET) --target benchmarks
	@bash bench/run-all.sh $(BUILD)/bench

# LANG=de (a bare language code) shows the pages in that language; the
# usual LANG of a desktop, such as en_GB.UTF-8, gives the English ones.
SHEETS_LANG := $(filter-out C POSIX en,$(if $(findstring _,$(LANG))$(findstring .,$(LANG)),,$(LANG)))
contact-sheets: configure
	@cmake --build --preset $(PRESET) --target contact-sheets$(if $(SHEETS_LANG),-$(SHEETS_LANG))

# After a deliberate change to how a window looks: rewrites the reference
# pictures under tests/shell/reference. Look at each before committing.
reference-pictures: build
	@cmake --build --preset $(PRESET) --target reference-pictures

# Pictures of the windows for the README, into docs/screenshots. Look at
# them before committing.
screenshots: configure
	@cmake --build --preset $(PRESET) --target screenshots

# The Debian package, from what the install takes, into $(BUILD)/package.
package: configure
	@cmake --build --preset $(PRESET) --target installable
	@cd $(BUILD) && cpack
	@ls -l $(BUILD)/package/*.deb

clean:
	rm -rf build
