#pragma once
// The baseline of the engine-frame measure: plain heap objects behind a virtual Update with the
// same body as the engine's trivial component. Defined in a file of their own so the compiler
// cannot see through the call at the loop (it would inline the body and time no call at all).

#include <memory>

namespace bc::bench {

struct BareBase {
    virtual ~BareBase() = default;
    virtual void Update() = 0;
};

std::unique_ptr<BareBase> makeBareTrivial();

}  // namespace bc::bench
