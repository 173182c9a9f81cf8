/*
 * Runs the registered benchmarks and then prints the figures that they noted on the way, which a
 * list in memory holds until then.
 */
#include "Figures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <utility>
#include <vector>

namespace ostrel {

namespace {

struct Figure {
    std::string name;
    double value;
    std::string unit;
};

std::vector<Figure>& Figures() {
    // Made on first use, so it is ready however early a figure is noted.
    static std::vector<Figure> figures;
    return figures;
}

} // namespace

void NoteFigure(const std::string& name, double value, const std::string& unit) {
    // A search through a plain list keeps the figures in the order noted.
    for (Figure& figure : Figures()) {
        if (figure.name == name) {
            figure.value = value;
            return;
        }
    }
    Figures().push_back({name, value, unit});
}

} // namespace ostrel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, value, unit] : ostrel::Figures()) {
        std::printf("%s %.3f %s\n", name.c_str(), value, unit.c_str());
    }
}
