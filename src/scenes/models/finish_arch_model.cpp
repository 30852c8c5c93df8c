#include "scenes/models/finish_arch_model.h"

#include "scenes/models/delivery_models.h"
#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

namespace {

constexpr int kChequers = 4;
constexpr float kBannerHeight = 0.8f;

}  // namespace

void finishArchModel(Engine& engine, Transform& arch, const std::string& name, float span) {
    const float half = span / 2;
    for (float side : {-half, half}) {
        const std::string post = name + (side < 0 ? "PostLeft" : "PostRight");
        part(engine, arch, post,
             {Shape::Box, {kArchPostWidth, kArchHeight, kArchPostWidth}, palette::kFinish},
             {side, kArchHeight / 2, 0}, {}, "finish post");
        part(engine, arch, post + "Band",
             {Shape::Box,
              {kArchPostWidth + 0.04f, 0.5f, kArchPostWidth + 0.04f},
              palette::kKerbStripe},
             {side, kArchHeight * 0.45f, 0}, {}, "post band");
    }
    const float width = span + kArchPostWidth;
    part(engine, arch, name + "Banner",
         {Shape::Box, {width, kBannerHeight, 0.15f}, palette::kFinish},
         {0, kArchHeight - kBannerHeight / 2, 0}, {}, "FINISH");
    // Dark squares on both faces, in two staggered rows: a chequered flag from either side.
    const float square = width / (2 * kChequers);
    for (int i = 0; i < kChequers; ++i) {
        for (int row = 0; row < 2; ++row) {
            const float x =
                -width / 2 + square * (2 * static_cast<float>(i) + 0.5f + static_cast<float>(row));
            part(engine, arch, name + "Chequer" + std::to_string(i * 2 + row + 1),
                 {Shape::Box, {square, kBannerHeight / 2, 0.19f}, palette::kFinishChequer},
                 {x, kArchHeight - kBannerHeight * (0.25f + 0.5f * static_cast<float>(row)), 0}, {},
                 "chequer");
        }
    }
}

void finishSparkleModel(Engine& engine, Transform& effect, const std::string& name, float span) {
    part(engine, effect, name + "Glow", {Shape::Sphere, {span, 1.2f, 1.2f}, palette::kFinishGlow},
         {}, {}, "finish glow");
    confettiModel(engine, effect, name + "Confetti", span * 0.4f);
}

}  // namespace bc::scenes::models
