#pragma once
// The site's localStorage as the preference backend's text storage. Every call is guarded on the
// page side: storage that is switched off or full answers with a reason instead of throwing
// into the game.

#include "app/web/text_storage.h"

namespace bc::web {

class LocalStorage final : public TextStorage {
public:
    StorageRead read(std::string_view key) override;
    std::string write(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
};

}  // namespace bc::web
