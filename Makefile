# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps deps-program sanitize screenshots references screen-references planted-faults package bench windows web clean

# Debian's hardening flags for the Linux builds, through the environment of
# their first configure, as a Debian package's build passes them.
DEBIAN_FLAGS = env $(shell scripts/debian-flags.sh)

# The program alone: its own packages and target, no tests or benchmarks. A
# new build folder is set up without them; one that has them keeps them.
run: deps-program
	$(DEBIAN_FLAGS) cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	    $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kvornel
	@scripts/run.sh $(BUILD_DIR)/kvornel

test: build windows web
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: deps
	$(DEBIAN_FLAGS) cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The in-process suites, the layer's rules among them, under AddressSanitizer
# and UndefinedBehaviorSanitizer: they drive all of the program's and the
# layer's code. The runs of the real binary in X, Wayland and Orca check what
# is seen and heard, which the plain build has checked already.
sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKVORNEL_SANITIZE=ON -DBUILD_TESTING=ON -DKVORNEL_WINDOWS_TESTS=OFF
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS) -L in_process

# Pictures of the intro, a question and the result, rendered offscreen.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/kvornel_screenshots docs

# Writes the result screen's reference pictures anew; for intended changes only.
# Through CTest, so that they are rendered as the test renders them; CTest
# reports the run skipped, since it compared nothing.
references: build
	cd $(BUILD_DIR) && KVORNEL_WRITE_REFERENCES=1 ctest -R '^test_result_references$$' --verbose

# Writes the Windows build's screens under Wine and the web page's in
# Chromium anew as their references (tests/result/reference/wine, chromium);
# for intended changes only. Where a picture changed, the old one, the new
# one and their difference are kept side by side in the build folder's
# tests/ as *.difference.png.
screen-references: build windows web
	cd $(BUILD_DIR) && KVORNEL_WRITE_REFERENCES=1 ctest -R '^(test_wine_end_to_end|test_web_screens)$$' --output-on-failure

# Plants each fault of tests/faults/faults.tsv in turn, rebuilds the three
# backends and reports which tests catch it on each, as a table in
# $(BUILD_DIR)/planted_faults.md. Slow, and not part of make test.
planted-faults: build windows web
	JOBS=$(JOBS) tests/faults/plant_faults.sh $(BUILD_DIR)

# The Debian package of the built program, written into the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

# Speed: the window's benchmarks in-process, then the start-up against a plain
# Qt window in a private Xvfb, to the first painted frame and to the window's
# map, and after a killed window manager against a server that never had one,
# then the Windows build under Wine, then the web
# page against its floor (the same first screen in plain HTML) and a jsPsych
# page in headless Chromium, and where its start-up goes. Release build in
# BENCH_DIR, the build folder unless told otherwise.
BENCH_DIR ?= $(BUILD_DIR)
# Only this target asks the builds for the benchmarks.
bench: deps windows web
	$(DEBIAN_FLAGS) cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKVORNEL_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target kvornel kvornel_bench kvornel_bench_startup
	cmake -S . -B $(WINDOWS_DIR)/x86_64 -DKVORNEL_BUILD_BENCH=ON
	cmake --build $(WINDOWS_DIR)/x86_64 -j $(JOBS)
	$(BENCH_DIR)/bench/kvornel_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bench/kvornel_bench_startup
	bench/startup/stale_window_manager.sh $(BENCH_DIR)/kvornel
	bench/windows/run.sh $(WINDOWS_DIR)/x86_64
	bench/web/run.sh $(WEB_DIR)/index.html $(BENCH_DIR)/bench/web

# The native Windows program, cross-built for 64 and 32 bits, each with its
# installer and portable archive. The Linux build's tests run the 64-bit one
# and its test programs under Wine; a 32-bit program cannot run here, so its
# build has no test programs. Both take the resource tool the Linux build
# made for its tests, where there is one, and otherwise build their own.
WINDOWS_DIR ?= $(BUILD_DIR)/windows
RESOURCE_TOOL = $(wildcard $(abspath $(BUILD_DIR))/resource_tool/kvornel_resource_script)
windows: deps
	for arch_and_tests in x86_64:ON i686:OFF; do \
	    arch=$${arch_and_tests%:*}; \
	    cmake -S . -B $(WINDOWS_DIR)/$$arch --toolchain cmake/mingw-w64-$$arch.cmake -DCMAKE_BUILD_TYPE=Release \
	        -DBUILD_TESTING=$${arch_and_tests#*:} -DKVORNEL_RESOURCE_TOOL=$(RESOURCE_TOOL) && \
	    cmake --build $(WINDOWS_DIR)/$$arch -j $(JOBS) && \
	    cmake --build $(WINDOWS_DIR)/$$arch --target package || exit 1; \
	done

# The program as one web page, build/web/index.html, with the WebAssembly
# inside, so that it opens from the disk as well as from any web server;
# beside it the manifest, icons and service worker that make it installable
# and keep it offline where it is served; and the layer's test pages, which
# the Linux build's tests open in Chromium and Firefox.
WEB_DIR ?= $(BUILD_DIR)/web
web: deps
	emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(WEB_DIR) -j $(JOBS)

deps:
	@scripts/install-deps.sh --all

deps-program:
	@scripts/install-deps.sh --program

clean:
	rm -rf $(BUILD_DIR) build-sanitize
