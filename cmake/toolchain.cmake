# Compiler settings shared by every target.

# Contraction is off so that one seed gives one game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
# g++ 12 reports overlaps that cannot happen in optimised string concatenation.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wno-restrict -fpch-preprocess)
endif()

option(QINGYA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(QINGYA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(ccache ccache)
if(ccache)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${ccache})
endif()

find_program(mold mold)
if(mold)
  add_link_options(-fuse-ld=mold)
endif()
