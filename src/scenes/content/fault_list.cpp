/*
 * Joins file name, JSON pointer and message into one line per fault and keeps the lines in call
 * order.
 */
#include "scenes/content/fault_list.h"

#include <cmath>
#include <cstdio>

namespace bc::content {

void FaultList::add(std::string_view file, std::string_view pointer, std::string_view message) {
    if (pointer.empty()) {  // the document itself
        addForFile(file, message);
        return;
    }
    std::string line;
    // The extra 4 is for the two ": " separators.
    line.reserve(file.size() + pointer.size() + message.size() + 4);
    line.append(file).append(": ").append(pointer).append(": ").append(message);
    lines_.push_back(std::move(line));
}

void FaultList::addForFile(std::string_view file, std::string_view message) {
    std::string line;
    line.append(file).append(": ").append(message);
    lines_.push_back(std::move(line));
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "not a number";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // Trim the zeros a fixed two-decimal form adds: 120.00 -> 120, 512.50 -> 512.5.
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // Small negatives round to a signed zero: -0.001 prints as "-0.00", is trimmed to "-0" and
    // ends as "0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace bc::content
