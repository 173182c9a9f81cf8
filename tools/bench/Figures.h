#pragma once

#include <string>

namespace ostrel {

/// Keeps a figure that later runs compare with this one. After all benchmarks have run, each is printed on a line of
/// its own as `name value unit`, in the order noted; a name noted twice keeps its last value.
void NoteFigure(const std::string& name, double value, const std::string& unit);

} // namespace ostrel
