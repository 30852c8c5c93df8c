#pragma once
// What a delivery shows: the pizza box (a flat box with its printed lid), the special parcel
// (tied with a ribbon), a cash bundle (notes with a paper band), the arrow over a waiting
// customer, the emoticons that pop up over a served one and the confetti of a delivery. Each
// is drawn under an object the caller gives, which keeps its own name, visual and components.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

// `size` is the whole box's; the box fills it.
void pizzaBoxModel(Engine& engine, Transform& box, const std::string& name, Vec3 size);
void parcelModel(Engine& engine, Transform& parcel, const std::string& name, Vec3 size);
void cashBundleModel(Engine& engine, Transform& bundle, const std::string& name, Vec3 size);

// A downward arrow `length` tall with its tip at the object's origin.
void arrowModel(Engine& engine, Transform& arrow, const std::string& name, float length);

// A round face, smiling when `happy`, frowning otherwise, facing +z.
void emoticonModel(Engine& engine, Transform& face, const std::string& name, float size,
                   bool happy);

// A ring of confetti `radius` wide round the object's origin.
void confettiModel(Engine& engine, Transform& burst, const std::string& name, float radius);

}  // namespace bc::scenes::models
