# Copies data/ into the programs' folder, keeping files that are newer there.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f ${files})
  if(f STREQUAL "CMakeLists.txt" OR f STREQUAL "README.md")
    continue()
  endif()
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
# The suite's README, whose user sections "Ayuda" shows.
if(DEFINED LEEME)
  file(COPY_FILE ${LEEME} ${DST}/README.md ONLY_IF_DIFFERENT)
endif()
