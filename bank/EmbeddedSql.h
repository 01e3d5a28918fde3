#pragma once
#include <cstddef>

// The bank's SQL scripts, compiled into the library from bank/*.sql.
namespace bank::embedded {

struct SqlFile {
    const char* name;   // file name inside bank/sample/
    const char* text;
};

extern const char schemaSql[];   // the eight tables
extern const char seedSql[];     // Settings1 row and the window-mode Recall row
extern const char finishSql[];   // reset state of the questions

// Sample chapters, glossary and chapter reviews, in file-name order.
extern const SqlFile sampleFiles[];
extern const std::size_t sampleFileCount;

} // namespace bank::embedded
