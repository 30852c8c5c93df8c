#pragma once
// A text label. `text` keeps any rich-text markup as written; plainText() is what the player
// reads.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/visual.h"

namespace bc {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string initial) : text(std::move(initial)) {}

    std::string text;
    int fontSize = 24;
    Colour colour{0, 0, 0, 1};

    std::string plainText() const;
};

}  // namespace bc
