# The README quotes the consumer's CMake lines and the host example as they are, so
# the text a reader copies is the text the package tests build.
file(READ ${SOURCE_DIR}/README.md readme)
foreach(pair "cmake:tests/package/consumer/CMakeLists.txt" "cpp:examples/play_scene.cpp")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 lang)
  list(GET pair 1 file)
  file(READ ${SOURCE_DIR}/${file} text)
  string(FIND "${readme}" "```${lang}\n${text}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not quote ${file} exactly, in a ${lang} block")
  endif()
endforeach()
