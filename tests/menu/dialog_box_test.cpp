// The main menu's dialog box: texts, the button's callback, closing with and without its
// animation, the double-reward video, and the profile's shortcut to it.

#include <gtest/gtest.h>

#include <optional>

#include "level/game_world_fixture.h"
#include "menu/dialog_box.h"
#include "menu/main_menu_world.h"
#include "menu/menu_animations.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace bc::test {
namespace {

// Checks one hand-built DialogBox by its effects: the three label texts, whether its root is
// active, and the `heard` list that the recorder callbacks append to. `dialog` is null until
// makeDialog runs, so each test calls that first, then shows the dialog, presses its button or
// asks for the video, and steps time where closing or paying is delayed. The double-reward and
// shortcut tests also build a main menu, because the payment and the profile's shortcut go through
// it.
class DialogBoxTest : public ::testing::Test, public GameWorldFixture {
protected:
    DialogBox* dialog = nullptr;
    Text* title = nullptr;
    Text* msg = nullptr;
    Text* caption = nullptr;
    std::vector<std::string> heard;  // what callbacks received, tagged by callback

    // A hidden dialog, as the menu scene holds it; with `animated` it closes through a 0.25 s
    // "Quit" animation that ends with the event "Hide".
    void makeDialog(bool animated) {
        engine.build([&] {
            GameObject& root = engine.createObject("GetDialogBox");
            title = &engine.createObject("Title", &root.transform()).addComponent<Text>();
            msg = &engine.createObject("Msg", &root.transform()).addComponent<Text>();
            caption = &engine.createObject("ButtonTitle", &root.transform()).addComponent<Text>();
            if (animated) {
                // Without this component OnButtonCall hides the dialog within the same call; with
                // it the dialog stays active until the "Hide" event.
                root.addComponent<Animator>().setController(dialogBoxAnimator());
            }
            dialog = &root.addComponent<DialogBox>();
            dialog->Title = title;
            dialog->Msg = msg;
            dialog->ButtonTitle = caption;
            // A watched double reward pays this amount: 100 cash becomes 150 in the test below.
            dialog->amountTemp = 50;
            // Starts inactive, so a later shown() proves that Show switched the root on.
            root.setActive(false);
        });
    }

    // The tag is captured by value because the callback runs after this call has returned.
    // recorder("cb") called with false appends "cb:false".
    std::function<void(bool)> recorder(std::string tag) {
        return [this, tag](bool value) { heard.push_back(tag + (value ? ":true" : ":false")); };
    }

    bool shown() const { return dialog->gameObject().activeSelf(); }
};

TEST_F(DialogBoxTest, ShowFillsTheLabelsAndTheButtonHandsItsValueToTheCallback) {
    makeDialog(false);
    // Both values run, since a dialog that passed a fixed value would pass with one. The second
    // round also reopens a dialog that has already closed.
    for (bool value : {true, false}) {
        heard.clear();
        dialog->Show("Congratulation !", "You got 50 coins", "CLAIM", recorder("cb"), false);
        EXPECT_TRUE(shown());
        EXPECT_EQ(title->text, "Congratulation !");
        EXPECT_EQ(msg->text, "You got 50 coins");
        EXPECT_EQ(caption->text, "CLAIM");

        dialog->OnButtonCall(value);
        EXPECT_EQ(heard, std::vector<std::string>{value ? "cb:true" : "cb:false"});
        EXPECT_FALSE(shown()) << "without an animator the dialog hides at once";
    }
}

TEST_F(DialogBoxTest, ButtonWithoutCallbackOnlyCloses) {
    makeDialog(false);
    dialog->Show("Video Not Available", "Check your internet connection and try again .", "OK",
                 nullptr, false);
    // The nullptr becomes an empty callback, which must be skipped without keeping the dialog from
    // closing.
    dialog->OnButtonCall(true);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(heard.empty());
}

TEST_F(DialogBoxTest, SecondDialogReplacesTheTextsAndTheCallbackOfTheFirst) {
    makeDialog(false);
    dialog->Show("First", "one", "A", recorder("first"), false);
    // Nothing is pressed in between, so the first callback is dropped unheard rather than queued.
    dialog->Show("Second", "two", "B", recorder("second"), false);
    EXPECT_EQ(title->text, "Second");
    EXPECT_EQ(msg->text, "two");
    EXPECT_EQ(caption->text, "B");

    dialog->OnButtonCall(true);
    EXPECT_EQ(heard, std::vector<std::string>{"second:true"});

    dialog->Show("Third", "no callback", "OK", nullptr, false);
    dialog->OnButtonCall(true);
    // The one entry is "second:true" from the earlier press; a kept callback would have made it
    // two.
    EXPECT_EQ(heard.size(), 1u) << "an empty callback replaces the stored one too";
}

TEST_F(DialogBoxTest, ClosingAnimationHidesAtItsEndAndTakesOnePressOnly) {
    makeDialog(true);
    dialog->Show("Title", "Message", "OK", recorder("cb"), false);
    driver.frames(1);

    dialog->OnButtonCall(true);
    dialog->OnButtonCall(true);  // a double tap while the dialog closes
    // These frames have to stay within the 0.25 s animation, or the dialog would already be hidden
    // at the next check.
    driver.frames(2);
    EXPECT_TRUE(shown()) << "the closing animation is still playing";
    // Sends false so that a wrongly accepted press would show up as "cb:false".
    dialog->OnButtonCall(false);
    EXPECT_EQ(heard, std::vector<std::string>{"cb:true"});

    // 0.4 s outlasts the 0.25 s animation even after the frames already spent.
    driver.advance(0.4);
    EXPECT_FALSE(shown()) << "the animation's end calls Hide";

    // Shown again, it opens from the start and closes the same way.
    dialog->Show("Again", "Message", "OK", recorder("again"), false);
    driver.frames(1);
    EXPECT_TRUE(shown());
    dialog->OnButtonCall(true);
    driver.advance(0.4);
    EXPECT_FALSE(shown());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(heard, (std::vector<std::string>{"cb:true", "again:true"}));
}

// The callback calls Show from inside OnButtonCall, so closing the first dialog must not hide the
// second one, which uses the same object. Both kinds of closing are tried: the immediate one, and
// the one that ends in a later "Hide" event.
TEST_F(DialogBoxTest, CallbackThatShowsANewDialogKeepsTheNewOneOpen) {
    for (bool animated : {false, true}) {
        makeDialog(animated);
        dialog->Show(
            "First", "one", "A",
            [this](bool) { dialog->Show("Second", "two", "B", recorder("second"), false); }, false);
        driver.frames(1);
        dialog->OnButtonCall(true);
        // Twice the animation's length, so a "Hide" left over from the first closing would have
        // struck before the check.
        driver.advance(0.5);
        EXPECT_TRUE(shown()) << "animated " << animated;
        EXPECT_EQ(title->text, "Second");
        dialog->OnButtonCall(true);
        driver.advance(0.5);
        EXPECT_FALSE(shown());
        EXPECT_EQ(heard, std::vector<std::string>{"second:true"});
        heard.clear();
        // The next pass builds a new root, so the old one is removed first.
        engine.destroy(dialog->gameObject());
        driver.frames(1);
    }
}

TEST_F(DialogBoxTest, WatchedDoubleRewardPaysThenPressesTheButtonHalfASecondLaterInRealTime) {
    makeDialog(false);
    buildMainMenu(engine);  // pays through the menu
    dialog->Show("Daily Reward", "50 coins", "CLAIM", recorder("cb"), false);
    dialog->OnWatchVideo();
    EXPECT_EQ(placement(), "DailyRewardX2Claimed");

    // The game is held before the video reports back, so the half second must elapse without game
    // time.
    holdGame();
    profile->ActionVideo(true);
    // 0.4 s is short of the half second: neither the payment nor the press has happened. The next
    // 0.2 s brings the total to 0.6 s and past it.
    driver.advance(0.4);
    EXPECT_EQ(profile->Cash(), 100);
    EXPECT_TRUE(shown());

    driver.advance(0.2);
    EXPECT_EQ(profile->Cash(), 150);
    EXPECT_EQ(heard, std::vector<std::string>{"cb:true"});
    EXPECT_FALSE(shown());
}

TEST_F(DialogBoxTest, UnwatchedDoubleRewardPaysNothingAndLeavesTheDialogOpen) {
    makeDialog(false);
    buildMainMenu(engine);
    dialog->Show("Daily Reward", "50 coins", "CLAIM", recorder("cb"), false);
    dialog->OnWatchVideo();
    driver.advance(1);  // no ad completes
    profile->ActionVideo(false);
    // A full second is twice the delay of a watched reward, so a late payment or press would be
    // seen.
    driver.advance(1);
    EXPECT_EQ(profile->Cash(), 100);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(shown());
}

TEST_F(DialogBoxTest, ProfileShortcutShowsTheMenuDialogOnlyWhileTheMenuExists) {
    makeDialog(false);
    profile->ShowDialog("Congratulation !", "msg", "CLAIM", recorder("cb"), false);
    EXPECT_FALSE(shown()) << "no main menu: nothing is shown";

    Ref<DialogBox> menuDialog(dialog);
    MainMenuShape menuWithDialog;
    // The profile reaches the dialog through the menu, which is why the same dialog stayed hidden
    // in the first call.
    menuWithDialog.dialog = menuDialog;
    buildMainMenu(engine, menuWithDialog);
    profile->ShowDialog("Congratulation !", "msg", "CLAIM", recorder("cb"), false);
    EXPECT_TRUE(shown());
    EXPECT_EQ(title->text, "Congratulation !");
    dialog->OnButtonCall(true);
    EXPECT_EQ(heard, std::vector<std::string>{"cb:true"});

    engine.destroy(dialog->gameObject());
    driver.frames(1);
    // `dialog` is a dangling raw pointer from here on; only the Ref, which turns false once its
    // object is destroyed, may still be tested.
    profile->ShowDialog("Gone", "msg", "OK", nullptr, false);  // the menu's dialog is gone
    EXPECT_FALSE(menuDialog);
}

}  // namespace
}  // namespace bc::test
