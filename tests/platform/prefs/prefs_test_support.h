#pragma once
// Helpers for the preference tests: a scratch folder that cleans up after itself, and a second,
// independent SQLite connection that shows what is really on disk.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bc::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& entry : std::filesystem::directory_iterator(path_)) {
            out.push_back(entry.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Files whose name contains `fragment`.
    std::vector<std::string> namesWith(const std::string& fragment) const {
        std::vector<std::string> out;
        for (auto& n : names()) {
            if (n.find(fragment) != std::string::npos) out.push_back(n);
        }
        return out;
    }

private:
    std::filesystem::path path_;
};

// A connection of its own to a database file, for looking behind the store's back.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
        }
    }
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    sqlite3* get() const { return db_; }

    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The first column of every row, as text.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return out;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            out.push_back(text ? std::string(text, sqlite3_column_bytes(s, 0)) : "NULL");
        }
        sqlite3_finalize(s);
        return out;
    }
    // key -> "type:value" for every stored preference.
    std::map<std::string, std::string> rows() {
        std::map<std::string, std::string> out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM preferences", -1, &s, nullptr) !=
            SQLITE_OK) {
            return out;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto text = [&](int c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                return t ? std::string(t, sqlite3_column_bytes(s, c)) : std::string("NULL");
            };
            out[text(0)] = text(1) + ":" + text(2);
        }
        sqlite3_finalize(s);
        return out;
    }
    std::string quickCheck() {
        auto answer = column("PRAGMA quick_check");
        return answer.empty() ? "no answer" : answer.front();
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace bc::test
