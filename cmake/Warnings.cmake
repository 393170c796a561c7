# Warnings are errors everywhere in this project. Designated initializers leave the
# keys a record does not give unset on purpose, so missing initializers are not a fault.
function(coord_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wno-missing-field-initializers -Werror)
endfunction()
