/*
 * Hands out heap objects whose concrete type stays inside this unit, owned by the caller.
 */
#include "bare_objects.h"

namespace bc::bench {

namespace {

struct BareTrivial : BareBase {
    float value = 0;
    void Update() override { value += 1.0f; }
};

}  // namespace

std::unique_ptr<BareBase> makeBareTrivial() {
    return std::make_unique<BareTrivial>();
}

}  // namespace bc::bench
