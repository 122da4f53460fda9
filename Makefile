# Entry points for a fresh Debian 12 machine. Each target installs what it needs first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
KESTRIVALON_SANITIZE ?= OFF
KESTRIVALON_WERROR ?= OFF
KESTRIVALON_UNITY_BUILD ?= OFF

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	-DKESTRIVALON_SANITIZE=$(KESTRIVALON_SANITIZE) -DKESTRIVALON_WERROR=$(KESTRIVALON_WERROR) \
	-DKESTRIVALON_UNITY_BUILD=$(KESTRIVALON_UNITY_BUILD)

.PHONY: deps configure build test run bench translations clean

deps:
	./scripts/install-dependencies.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

# AUTOMOC's scan is forced on every build: after a merge brings new Q_OBJECT files into globbed
# folders, CMake 3.25 with Ninja may otherwise skip the scan and the link fails on missing moc code.
# The scan itself is quick; only moc files whose headers changed are generated again.
build: configure
	find $(BUILD_DIR) -path '*_autogen/timestamp' -delete
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The tests run on a private session bus of their own, never the desktop's.
test: build
	cd $(BUILD_DIR) && dbus-run-session -- ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/kestrivalon

# Gathers the application's texts into every .ts file in Sources/KestrivalonApp/Translations.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIVALON_BUILD_BENCHMARKS=ON
	cmake --build build-bench -j $(JOBS)

clean:
	rm -rf build build-sanitize build-bench
