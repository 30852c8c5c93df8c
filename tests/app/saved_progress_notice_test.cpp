// The player hears about stored progress that could not be kept, once, in the main menu's
// dialog box; and hears nothing when all is well.

#include <fstream>

#include "app_fixture.h"
#include "menu/dialog_box.h"
#include "menu/saved_progress_notice.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace bc::app::test {
namespace {

// The dialog's message once the menu has settled, or "" when no dialog is open.
std::string dialogMessage(Session& s) {
    ParsedScript settle = parseScript("wait-until TapToStart 20\nframes 2\n");
    EXPECT_TRUE(s.runAll(settle)) << s.error();
    const DialogBox* dialog = s.engine().findObjectOfType<DialogBox>();
    return dialog && dialog->Msg ? dialog->Msg->text : "";
}

TEST_F(ScenarioTest, ADamagedSaveIsReplacedAndThePlayerToldOnce) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.sqlite3", std::ios::binary) << std::string(8192, '\x5a');
    Session& s = start();
    EXPECT_EQ(dialogMessage(s), SavedProgressNotice::kLostMessage);
    play("press OnButtonCall\nwait 1\n");
    EXPECT_EQ(s.engine().find("GetDialogBox"), nullptr) << "the button closes it";
    play("quit\n");

    session.reset();
    EXPECT_EQ(dialogMessage(start()), "") << "the new file is sound: nothing more to say";
}

TEST_F(ScenarioTest, StorageThatCannotBeWrittenIsSaidAtTheMenu) {
    std::filesystem::create_directories(data / "prefs.sqlite3");
    EXPECT_EQ(dialogMessage(start()), SavedProgressNotice::kNotSavingMessage);
}

TEST_F(ScenarioTest, SoundStorageShowsNoDialog) {
    ASSERT_EQ(command({"prefs", "set", "Cash", "int", "5", "--data", data.string()}), 0);
    EXPECT_EQ(dialogMessage(start()), "");
}

}  // namespace
}  // namespace bc::app::test
