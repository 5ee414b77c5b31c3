# The everyday commands. Each installs what is missing and builds what it needs.

JOBS ?= $(shell nproc)
SOURCES = find src tools tests bench -name '*.h' -o -name '*.cpp'

# $(call compile,PRESET,TARGETS)
compile = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play build test tsan bench gallery format check-format resources packages
.NOTPARALLEL:

play: build
	build/release/bin/lexmoor $(ARGS)

build: resources
	$(call compile,release,lexmoor lexmoor-drive)

test: check-format resources
	$(call compile,asan,tests)
	ctest --test-dir build/asan -j $(JOBS) --output-on-failure --no-tests=error $(ARGS)

# The programs whose tests cross threads: the bonus words' builder, the ad bridge, HTTP and the workers.
THREADED = data services platform

tsan: resources
	$(call compile,tsan,$(addprefix test_,$(THREADED)))
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp halt_on_error=1" \
		ctest --test-dir build/tsan -j $(JOBS) --output-on-failure -R '^($(subst $(eval) ,|,$(THREADED)))/' $(ARGS)

bench: resources
	$(call compile,release,lexmoor-bench)
	build/release/bin/lexmoor-bench $(ARGS)

gallery: resources
	$(call compile,release,lexmoor-gallery)
	build/release/bin/lexmoor-gallery $(ARGS)

format: packages
	@$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format -i

check-format: packages
	@$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror || { echo 'Run `make format`.'; exit 1; }

# Every preset reads the one set in build/resources, made by optimised tools.
resources: packages
	$(call compile,release,resources)

packages:
	@scripts/install-packages
