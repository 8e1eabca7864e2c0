# Warnings for the project's own targets (never for what they link or include
# from the system); with VORLAN_WERROR they are errors.
function(vorlan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(VORLAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
