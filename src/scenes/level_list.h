#pragma once
// The main menu's level list `Lvls`: one `LevelsHandler` button per level of the content, in
// level-index order, in two rows that fit the list's view. Each button carries its number and
// the three looks the handler switches between: `CompImg` (done), `LockImage` (still to come)
// and `SelectedImage` (the level the next tap to start plays).

namespace bc {
class Transform;
}

namespace bc::scenes {

class UiBuilder;

// The list's content rectangle is `listContent`; buttons are named "LvlButton1" onwards.
void buildLevelList(UiBuilder& ui, Transform& listContent, int levelCount);

}  // namespace bc::scenes
