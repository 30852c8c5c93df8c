#pragma once
// The faults found while checking content, one line each, in the order they were found. Every
// line names the file as the user wrote the content folder, then the JSON pointer inside it:
//   content/levels/03.json: /checkpoints/2/noOfItemBox: must be at least 1
// Faults about a whole file (missing, unreadable, not JSON) have no pointer.

#include <string>
#include <string_view>
#include <vector>

namespace bc::content {

class FaultList {
public:
    void add(std::string_view file, std::string_view pointer, std::string_view message);
    void addForFile(std::string_view file, std::string_view message);

    bool empty() const { return lines_.empty(); }
    size_t size() const { return lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

// Shortest readable form of a number for a fault line: 120, 512.5, 0.25.
std::string formatNumber(double value);

}  // namespace bc::content
