/*
 * Asks the preference store for its startup notice when the component starts and turns it into a
 * one-button dialog.
 */
#include "menu/saved_progress_notice.h"

#include "menu/dialog_box.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

void SavedProgressNotice::Start() {
    PreferenceStore* prefs = engine().service<PreferenceStore>();
    if (!prefs) return;
    const StorageNotice notice = prefs->takeStartupNotice();
    if (notice == StorageNotice::None) return;
    // Checked after the notice, so a scene without a dialog logs an error only when there is
    // something to tell.
    if (!dialog) {
        log().error("SavedProgressNotice: no dialog box to tell the player about their progress");
        return;
    }
    dialog->Show(kTitle, notice == StorageNotice::ProgressLost ? kLostMessage : kNotSavingMessage,
                 kButton, nullptr, false);
}

}  // namespace bc
