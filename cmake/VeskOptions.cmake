# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)

set(VESK_FUZZ_CAPABLE OFF)
if(VESK_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Coverage for libFuzzer inside the libraries; the fuzz targets add the driver.
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(VESK_FUZZ_CAPABLE ON)
  endif()
elseif(VESK_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT VESK_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VESK_SANITIZE must be empty, address or thread")
endif()

# The sanitizer builds only need line tables for their reports, and lld links the many test
# programs several times faster than the default linker: both keep the test run short on small
# machines.
if(NOT VESK_SANITIZE STREQUAL "" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-gline-tables-only)
  find_program(VESK_LLD NAMES ld.lld ld.lld-14)
  if(VESK_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
