#pragma once
// The profile lives for the whole app: the splash scene builds it and it marks itself to
// survive every later load.

#include <vector>

#include "data/pack.h"

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
struct Store;
}  // namespace bc::content

namespace bc::scenes {

void buildProfileObjects(Engine& engine, const content::Content& content);
// The profile's pack list, from store.json.
std::vector<Pack> packsFrom(const content::Store& store);

}  // namespace bc::scenes
