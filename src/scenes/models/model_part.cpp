#include "scenes/models/model_part.h"

#include <cmath>

namespace bc::scenes::models {

GameObject& part(Engine& engine, Transform& parent, const std::string& name, PartShape look,
                 Vec3 at, Vec3 eulerDegrees, const std::string& label) {
    GameObject& piece = engine.createObject(name, &parent);
    piece.visual() = {look.shape, look.size, look.colour, label.empty() ? name : label};
    piece.transform().setLocalPosition(at);
    if (eulerDegrees != Vec3::zero()) piece.transform().setLocalEulerAngles(eulerDegrees);
    return piece;
}

GameObject& rod(Engine& engine, Transform& parent, const std::string& name, Vec3 from, Vec3 to,
                float thickness, Colour colour, const std::string& label) {
    const Vec3 span = to - from;
    const float length = span.length();
    GameObject& piece =
        part(engine, parent, name, {Shape::Box, {thickness, thickness, length}, colour},
             (from + to) * 0.5f, {}, label);
    if (length > 1e-4f) {
        const Vec3 along = span / length;
        // Any up that is not along the rod will do: a square rod looks the same turned.
        const Vec3 up = std::fabs(along.x) < 0.9f ? Vec3::right() : Vec3::up();
        piece.transform().setLocalRotation(Quat::lookRotation(along, up));
    }
    return piece;
}

GameObject& joint(Engine& engine, Transform& parent, const std::string& name, Vec3 at,
                  Vec3 eulerDegrees) {
    return part(engine, parent, name, {Shape::None, Vec3::zero(), {}}, at, eulerDegrees, name);
}

}  // namespace bc::scenes::models
