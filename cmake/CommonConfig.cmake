# One interface target that every target of the project links: the language
# level, the warnings and, in CI, warnings as errors.
add_library(kvb_common INTERFACE)
target_compile_features(kvb_common INTERFACE cxx_std_20)
target_compile_options(kvb_common INTERFACE
    -Wall -Wextra -pedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor
    -Wshadow)
if(KVB_WERROR)
    target_compile_options(kvb_common INTERFACE -Werror)
endif()
