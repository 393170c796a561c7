# Builds TARGET in BINARY_DIR: a probe that includes a private header while linking one
# of the package's own libraries but not coordscript_internal. It must fail, and for want
# of that header.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc)
  message(FATAL_ERROR "${TARGET} built: a private header is reachable without coordscript_internal")
endif()
if(NOT out MATCHES "script/serif/scene\\.h'?:? (No such file|file not found)")
  message(FATAL_ERROR "${TARGET} failed, but not for want of the private header:\n${out}")
endif()
