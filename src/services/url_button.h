#pragma once
// A button that opens its configured address in the system browser (an empty one as it is).

#include <string>

#include "platform/engine/component.h"

namespace bc {

class URLButton : public Component {
public:
    std::string url;

    void Click();
};

}  // namespace bc
