# Warnings are errors in the project's own builds (COORDSCRIPT_WERROR), never in a game's
# build that includes it. Designated initializers leave the keys a record does not give
# unset on purpose, so missing initializers are not a fault.
# GCC 12 reports std::string concatenation at -O3 as overlapping copies (a known false
# alarm of -Wrestrict), so that one warning is off for it.
function(coord_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wno-missing-field-initializers $<$<BOOL:${COORDSCRIPT_WERROR}>:-Werror>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()
