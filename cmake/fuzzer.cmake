# Compiler settings of the fuzz build (-DOBERWELLE_FUZZ=ON): clang with
# libFuzzer, every translation unit instrumented for coverage and checked by
# AddressSanitizer and UndefinedBehaviorSanitizer, lightly optimised with
# debug information. The fuzzer itself links libFuzzer's
# main (tests/CMakeLists.txt).

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "Der Fuzzer braucht clang: -DCMAKE_CXX_COMPILER=clang++")
endif()

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles(
  "#include <cstddef>
   #include <cstdint>
   extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
  OBERWELLE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT OBERWELLE_LIBFUZZER)
  message(FATAL_ERROR "clang kann nicht mit -fsanitize=fuzzer bauen (fehlt libclang-rt-dev?)")
endif()

add_compile_options(-O1 -g -fno-omit-frame-pointer
                    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
set(OBERWELLE_BENCH OFF)
