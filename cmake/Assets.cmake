# The library "assets": every picture and the font, built in. games/frog/art/fly.svg is "frog/fly".

file(GLOB pictures CONFIGURE_DEPENDS games/*/art/*.svg shell/art/*.svg)
set(blobs "")
set(entries "")
foreach(file IN LISTS pictures VANTOREL_FONT)
  set(name font)
  if(file MATCHES "([^/]+)/art/([^/]+)\\.svg$")
    set(name ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
  endif()
  string(MD5 symbol ${name})
  string(APPEND blobs "BUILD_IN(asset_${symbol}, \"${file}\")\n")
  string(APPEND entries "        {\"${name}\", {asset_${symbol}, asset_${symbol}_end}},\n")
endforeach()

configure_file(cmake/assets.cpp.in assets.cpp @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/assets.cpp PROPERTIES OBJECT_DEPENDS "${pictures};${VANTOREL_FONT}")
add_library(assets STATIC ${PROJECT_BINARY_DIR}/assets.cpp)
target_include_directories(assets PRIVATE ${PROJECT_SOURCE_DIR})
# A compiler cache cannot see the files that the assembler reads.
set_target_properties(assets PROPERTIES CXX_COMPILER_LAUNCHER "")
