#pragma once
// The town's moving props, drawn round the objects that move them: the boat on the pond, the
// windmill's tower and sails, a bird and the helicopter. The caller keeps the moving objects
// (and their components); these add the parts that make them read as what they are.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

// A pond's bank round its water, `size` across, on the ground.
void pondBankModel(Engine& engine, Transform& pond, const std::string& name, Vec3 size);
// A rowing boat with a mast and a sail, centred on the hull's middle.
void boatModel(Engine& engine, Transform& boat, const std::string& name);
// The tower's cap and door; the tower object is `height` tall, centred on its middle.
void windmillTowerModel(Engine& engine, Transform& tower, const std::string& name, float height);
// Four blades on the sails' hub, turning with it about its z axis.
void windmillSailsModel(Engine& engine, Transform& sails, const std::string& name, float span);
void birdModel(Engine& engine, Transform& bird, const std::string& name);
// The cabin's glass, the tail boom and the skids round a body `length` long.
void helicopterModel(Engine& engine, Transform& body, const std::string& name, float length);

}  // namespace bc::scenes::models
