# make run   installs what is needed, builds, lays out the program folder and starts the editor
# make test  installs what is needed, builds and runs every test
# make tutorial-bilder  makes the tutorial pictures from the running editor
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30

.PHONY: run test paket setup build build-asan build-fuzz test-main test-asan test-fuzz bench format clean \
	tutorial-bilder

setup:
	@bash tools/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/run-editor.sh $(BUILD)/Kelvari

build-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARI_CORE_ONLY=ON \
	  -DKELVARI_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

build-fuzz: setup
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKELVARI_CORE_ONLY=ON -DKELVARI_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

test-main: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	@bash tools/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test: build build-asan build-fuzz
	@bash tools/run-tests.sh $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

paket: build
	@cd $(BUILD) && cpack --config CPackConfig.cmake -B $(CURDIR)/$(BUILD) >/dev/null
	@ls $(BUILD)/kelvari_*.deb

bench: build
	@bash tools/run-benchmarks.sh $(BUILD)

# The tutorial pages' pictures, made by pad scripts from the running editor under Xvfb.
tutorial-bilder: build
	@bash tools/tutorial-pictures.sh $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
