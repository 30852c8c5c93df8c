#pragma once
// How a sandbox ad network answers for one ad format: whether a load fills, how long it takes,
// the error a failed load reports, and whether showing fails to display.

#include <string>

namespace bc {

struct AdFormatScript {
    bool fill = true;
    double latency = 0.5;  // real seconds from the load request to its answer
    std::string loadError = "No fill";
    bool failDisplay = false;
};

}  // namespace bc
