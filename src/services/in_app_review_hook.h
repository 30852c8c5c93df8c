#pragma once
// The call from the rate-us panel into the in-app review component: "if the review component
// exists, ShowInGameRating()".

namespace bc {

class Engine;

// Asks for the store's review dialog; false when there is no review component.
bool showInGameRating(Engine& engine);

}  // namespace bc
