# The everyday commands. Each installs what is missing and builds what it needs.

JOBS ?= $(shell nproc)
SOURCES = find src tools tests bench fuzz -name '*.h' -o -name '*.cpp'

# $(call compile,PRESET,TARGETS)
compile = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play build test tsan bench gallery format check-format resources packages kills fuzz monkey sweep install deb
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

# Into PREFIX (default /usr/local); `make deb` makes build/release/package/lexmoor_VERSION_amd64.deb instead.
install: build
	cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX))

deb: build
	$(call compile,release,lexmoor_icon)
	cd build/release && cpack -G DEB

# The long proofs. `make test` runs a short slice of each; these run them whole, split over $(JOBS) processes that each
# take their own seed. $(call proof,FILTER,VARIABLE,TOTAL)
proof = $(call compile,asan,test_proof) && seq $(JOBS) | xargs -P $(JOBS) -I{} env $(2)=$$(( ($(3) + $(JOBS) - 1) / $(JOBS) )) \
	LEXMOOR_SEED={} build/asan/bin/test_proof --gtest_filter='$(1)' --gtest_brief=1

KILLS ?= 1000
kills: resources
	$(call proof,Kills.*,LEXMOOR_KILLS,$(KILLS))

MONKEY_INPUTS ?= 1000000
monkey: resources
	$(call proof,*Monkey*,LEXMOOR_MONKEY_INPUTS,$(MONKEY_INPUTS) / 2)

# Optimised, since it plays every level; LEXMOOR_SWEEP_LEVELS=0 means all of them. LANGUAGES are codes, or all.
LANGUAGES ?= all
sweep: resources
	$(call compile,release,test_proof)
	seq 0 $$(( $(JOBS) - 1 )) | xargs -P $(JOBS) -I{} env LEXMOOR_SWEEP_LEVELS=0 LEXMOOR_SHARDS=$(JOBS) LEXMOOR_SHARD={} \
	    LEXMOOR_SWEEP_LANGUAGES='$(LANGUAGES)' \
	    build/release/bin/test_proof --gtest_filter='*Sweep*' --gtest_brief=1

FUZZ_SECONDS ?= 300
fuzz: packages
	$(call compile,fuzz,fuzzers)
	scripts/fuzz $(FUZZ_SECONDS) $(JOBS)

format: packages
	@$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format -i

check-format: packages
	@$(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror || { echo 'Run `make format`.'; exit 1; }

# Every preset reads the one set in build/resources, made by optimised tools.
resources: packages
	$(call compile,release,resources)

packages:
	@scripts/install-packages
