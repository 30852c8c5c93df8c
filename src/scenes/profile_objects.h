#pragma once
// The profile lives for the whole app: the splash scene builds it and it marks itself to
// survive every later load.

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

void buildProfileObjects(Engine& engine, const content::Content& content);

}  // namespace bc::scenes
