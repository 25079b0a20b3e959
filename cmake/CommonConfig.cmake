# One interface target that every target of the project links: the language
# level, the warnings, in CI warnings as errors, and the version that kvb,
# kvbtool and setup print for --version (the project's, set in the top
# CMakeLists.txt).
add_library(kvb_common INTERFACE)
target_compile_features(kvb_common INTERFACE cxx_std_20)
target_compile_options(kvb_common INTERFACE
    -Wall -Wextra -pedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor
    -Wshadow)
if(KVB_WERROR)
    target_compile_options(kvb_common INTERFACE -Werror)
endif()
target_compile_definitions(kvb_common INTERFACE KVB_VERSION="${PROJECT_VERSION}")
