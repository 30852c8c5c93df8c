/*
 * Puts a copy of SQLite's default VFS in front of the real one and makes it the default. Opening a
 * file wraps the real file object; the wrapped methods pass calls on to it, and opening, writing
 * and mapping the shared-memory index consult the faults first. Faults, VFS and method table are
 * static, so only one FaultyDisk may live at a time, and a change made through faults() also
 * reaches files already open. A connection picks its VFS when it opens, so the disk has to be
 * built before the code under test opens its database.
 */
#pragma once
// A SQLite file layer for tests that behaves like a disk in trouble: a write-ahead log that
// cannot grow past a size (a nearly full disk), or a disk where nothing new can be created and
// nothing can grow (a full disk, a read-only folder). While a FaultyDisk lives it is SQLite's
// default, so the code under test opens files exactly as it does in the game.

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace bc::test {

// The faults are independent and can be combined; with the defaults each call goes through to the
// real disk.
struct DiskFaults {
    sqlite3_int64 walLimit = -1;  // bytes a "-wal" file may reach; -1: no limit
    bool noNewFiles = false;      // creating a file fails, as does the shared-memory index
    bool noGrowth = false;        // no write may end past a file's current end
};

class FaultyDisk {
public:
    using Faults = DiskFaults;

    explicit FaultyDisk(Faults faults) {
        faults_ = faults;
        // Looked up before registering: afterwards the default would be this wrapper, and its
        // calls would lead back to itself.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty-disk";
        // SQLite allocates this many bytes for each file it opens, so there must be room for the
        // wrapper and, right behind it, the real VFS's own file object.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        // The real VFS becomes the default again before the wrapper goes; unregistering the
        // default first would leave the choice of a new one to SQLite.
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    static Faults& faults() { return faults_; }

private:
    struct File {
        // Must stay the first member: SQLite only knows a sqlite3_file pointer, and self() casts
        // it back to the whole File.
        sqlite3_file base;
        bool wal;
        // The real file object starts right after this struct. With 8-byte pointers the struct is
        // padded to 16 bytes, so that object begins at offset 16, still aligned for its pointers.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        File* f = self(file);
        // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the
        // real file is open.
        f->base.pMethods = nullptr;
        // Temporary files come without a name and pass. The create flag alone does not mean a new
        // file, so only a name that does not exist yet is refused.
        if (faults_.noNewFiles && (flags & SQLITE_OPEN_CREATE) && name) {
            int exists = 0;
            real_->xAccess(real_, name, SQLITE_ACCESS_EXISTS, &exists);
            if (!exists) return SQLITE_CANTOPEN;
        }
        const int rc = real_->xOpen(real_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        const size_t length = name ? std::strlen(name) : 0;
        // For "prefs.sqlite3-wal", 17 characters long, the comparison starts at character 13.
        f->wal = length > 4 && std::strcmp(name + length - 4, "-wal") == 0;
        // Starts from the real table so that its version carries over, then replaces the methods.
        // Open files share this one table; each wrapper reaches the real methods through its own
        // file. The lambdas capture nothing, as they must convert to plain function pointers.
        methods_ = *f->real()->pMethods;
        methods_.xClose = [](sqlite3_file* s) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xClose(r);
        };
        methods_.xRead = [](sqlite3_file* s, void* b, int n, sqlite3_int64 o) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xRead(r, b, n, o);
        };
        methods_.xWrite = [](sqlite3_file* s, const void* b, int n, sqlite3_int64 o) {
            File* me = self(s);
            sqlite3_file* r = me->real();
            // The limit is on where the write ends. With a limit of 8192, 4096 bytes at offset
            // 4096 still fit, while a single byte at 8192 gives SQLITE_FULL.
            if (me->wal && faults_.walLimit >= 0 && o + n > faults_.walLimit) return SQLITE_FULL;
            if (faults_.noGrowth) {
                sqlite3_int64 size = 0;
                // Asked at each write, because the size can change in between. In a file of 8192
                // bytes the page at 4096 can be rewritten, but one at 8192 would end at 12288 and
                // is refused.
                r->pMethods->xFileSize(r, &size);
                if (o + n > size) return SQLITE_FULL;
            }
            return r->pMethods->xWrite(r, b, n, o);
        };
        methods_.xTruncate = [](sqlite3_file* s, sqlite3_int64 size) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xTruncate(r, size);
        };
        methods_.xSync = [](sqlite3_file* s, int flags) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xSync(r, flags);
        };
        methods_.xFileSize = [](sqlite3_file* s, sqlite3_int64* size) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xFileSize(r, size);
        };
        methods_.xLock = [](sqlite3_file* s, int level) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xLock(r, level);
        };
        methods_.xUnlock = [](sqlite3_file* s, int level) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xUnlock(r, level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* s, int* out) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xCheckReservedLock(r, out);
        };
        methods_.xFileControl = [](sqlite3_file* s, int op, void* arg) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xFileControl(r, op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* s) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xSectorSize(r);
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* s) {
            sqlite3_file* r = self(s)->real();
            return r->pMethods->xDeviceCharacteristics(r);
        };
        // The shared-memory methods exist only from version 2 of the table and the mapping methods
        // below only from version 3, so they are replaced only where the real VFS has them.
        if (methods_.iVersion >= 2) {
            methods_.xShmMap = [](sqlite3_file* s, int page, int size, int extend,
                                  void volatile** out) {
                // Refused even if the index file already exists, so a connection cannot use the
                // write-ahead log's shared index.
                if (faults_.noNewFiles) return SQLITE_IOERR_SHMOPEN;
                sqlite3_file* r = self(s)->real();
                return r->pMethods->xShmMap(r, page, size, extend, out);
            };
            methods_.xShmLock = [](sqlite3_file* s, int offset, int n, int flags) {
                sqlite3_file* r = self(s)->real();
                return r->pMethods->xShmLock(r, offset, n, flags);
            };
            methods_.xShmBarrier = [](sqlite3_file* s) {
                sqlite3_file* r = self(s)->real();
                r->pMethods->xShmBarrier(r);
            };
            methods_.xShmUnmap = [](sqlite3_file* s, int drop) {
                sqlite3_file* r = self(s)->real();
                return r->pMethods->xShmUnmap(r, drop);
            };
        }
        if (methods_.iVersion >= 3) {
            methods_.xFetch = [](sqlite3_file* s, sqlite3_int64 o, int n, void** out) {
                sqlite3_file* r = self(s)->real();
                return r->pMethods->xFetch(r, o, n, out);
            };
            methods_.xUnfetch = [](sqlite3_file* s, sqlite3_int64 o, void* p) {
                sqlite3_file* r = self(s)->real();
                return r->pMethods->xUnfetch(r, o, p);
            };
        }
        // Set last: from here on SQLite regards the file as open and will close it through this
        // table.
        f->base.pMethods = &methods_;
        return SQLITE_OK;
    }

    static inline Faults faults_;
    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
};

}  // namespace bc::test
