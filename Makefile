# Thin wrappers over the CMake presets. Everything lands in build/<preset>/.

SIZE ?= 768x1024
FUZZ_SECONDS ?= 600
FUZZERS = profile level block picture list font wave music texts
JOBS ?= $(shell nproc)
SOURCES = $(shell find engine Classes desktop jni tools tests bench -name '*.cpp' -o -name '*.h')
CONFIGURE = -DFLOEGLIDE_SIZE=$(SIZE) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(CI),ON,OFF) --log-level=WARNING

.PHONY: run build test sanitize bench fuzz format format-check lint install clean packages configure

run: configure
	cmake --build --preset release --target floeglide resources
	build/release/floeglide $(ARGS)

build: configure
	cmake --build --preset release

test: build
	ctest --preset release -j $(JOBS)

sanitize: configure
	cmake --build --preset release --target resources
	cmake --preset sanitize $(CONFIGURE)
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

bench: configure
	cmake --build --preset release --target floeglide-bench resources
	build/release/floeglide-bench $(ARGS)

fuzz: configure
	cmake --build --preset release --target floeglide-drive resources
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz
	printf '%s\n' $(FUZZERS) | xargs -P $(JOBS) -I {} tests/fuzz/run {} $(FUZZ_SECONDS)

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

lint: format-check configure
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/release

install: configure
	cmake --build --preset release --target floeglide resources
	cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build

configure: packages
	cmake --preset release $(CONFIGURE)

packages:
	@tools/install-packages
