# Writes a C++ source that holds the bank's SQL files as raw string literals,
# so the builder library needs no files at run time.
#   -DOUTPUT=<file.cpp> -DSCHEMA=<sql> -DSEED=<sql> -DFINISH=<sql> -DSAMPLE=<sql|sql|...>
cmake_minimum_required(VERSION 3.25)

set(delim "tvsql")

function(raw_literal file out_var)
  file(READ "${file}" text)
  string(FIND "${text}" ")${delim}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} contains the raw-string delimiter )${delim}\"")
  endif()
  set(${out_var} "R\"${delim}(${text})${delim}\"" PARENT_SCOPE)
endfunction()

raw_literal("${SCHEMA}" schema)
raw_literal("${SEED}" seed)
raw_literal("${FINISH}" finish)

string(REPLACE "|" ";" sample_files "${SAMPLE}")
set(entries "")
set(count 0)
foreach(file IN LISTS sample_files)
  raw_literal("${file}" text)
  get_filename_component(name "${file}" NAME)
  string(APPEND entries "    {\"${name}\", ${text}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no sample SQL files given")
endif()

set(source "// Generated from bank/*.sql by embed_sql.cmake; edit the SQL files instead.
#include \"bank/EmbeddedSql.h\"

namespace bank::embedded {

const char schemaSql[] = ${schema};

const char seedSql[] = ${seed};

const char finishSql[] = ${finish};

const SqlFile sampleFiles[] = {
${entries}};

const std::size_t sampleFileCount = ${count};

} // namespace bank::embedded
")

# Only touch the output when it changes, so the library is not rebuilt needlessly.
file(WRITE "${OUTPUT}.tmp" "${source}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
