#pragma once
#include <benchmark/benchmark.h>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// A fresh synthetic bank in a temporary folder, made once per size.
QString syntheticBank(int questions, int chapters);

// Copies a bank file to where the program looks for its bank.
void installBank(const QString& file);

// Pairs of benchmarks whose ratio (ours / plain SQLite) is printed at the end.
struct Ratio {
    std::string ours;
    std::string plain;
    double target;
};

// Runs every registered benchmark, then prints each ratio with its target.
int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace benchsupport
