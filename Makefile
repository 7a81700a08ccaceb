# The two commands: `make run` plays, `make test` checks. Plain `make` builds build/varrolin and build/playtest.
# Without a display, `make tour` plays offscreen and writes pictures of every screen and island to build/tour.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
CONFIGURE = cmake --preset $(1) -DVARROLIN_WERROR=$(WERROR) >/dev/null

.PHONY: all deps run tour test test-sanitize bench soak format format-check tidy clean sounds pictures

all: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release -j $(JOBS)

deps:
	@tools/deps/install.sh

# Remakes assets/Sound from tools/sounds (the results are committed; building does not need it).
sounds:
	tools/sounds/make-sounds.sh

# Remakes assets/Texture and the island contact sheets from the models (the results are committed).
pictures: all
	tools/pictures/make-pictures.sh

run: all
	@tools/tour/run.sh build

tour: all
	tools/tour/tour.sh build build/tour

test: all
	ctest --preset release

test-sanitize: deps
	@$(call CONFIGURE,sanitize)
	@cmake --build --preset sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize

bench: all
	build/varrolin_bench
	tools/bench/bench.sh build

# The game held to abuse at length (hours): the monkey under the sanitizers, kills in mid-purchase, rubbish in
# every stored key. CI runs the short form (tools/soak/soak.sh --short).
soak: all
	@$(call CONFIGURE,sanitize)
	@cmake --build --preset sanitize -j $(JOBS)
	tools/soak/soak.sh

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The checks of .clang-tidy over the game and its tools (a few minutes on 8 cores).
tidy: all
	@git ls-files 'src/*.cpp' 'tools/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -p build --quiet 2>/dev/null \
	  | grep -E "(warning|error):" | sort -u | tee build/tidy.txt; test ! -s build/tidy.txt

clean:
	rm -rf build build-debug build-sanitize
