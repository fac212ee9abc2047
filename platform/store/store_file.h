#pragma once
// StoreFile: the life of the store's one SQLite file: opened and checked, read, written, followed
// under the run, and closed. It knows nothing of keys: the store hands it rows to write, and reads
// the rows it offers (StoreFile::Reader). Its contract, on which PrefStore and the start stand:
// - A file that cannot be read whole (not a database; malformed, also where SQLite's quick check
//   passes) or that is another program's database (its `prefs` not the game's, tables and no
//   `prefs`, or a trigger, view or index the game does not make) is moved aside with its journals
//   ("<path>.corrupt-<time>") and a fresh store started in its place, with what of it still reads
//   whole (its keys and its bests, each table whole or not at all). The path names the unreadable
//   file or the whole fresh store at every moment, or the next start finishes the move and says it,
//   where the file system refuses links or a rename that never replaces too.
// - A file that another program holds locked is never moved aside nor written over: it is waited
//   for, or forgone for the run.
// - A -wal beside it at the start that is not its own is never replayed into it: it is set aside,
//   kept with the store it belongs to where one kept aside reads whole with it.
// - When its path or its -wal is moved, removed or replaced under the run (a backup or sync tool),
//   the whole database is written anew at the path, and what stood there is kept aside.
// - Nothing of it is reached through a symbolic link, nor opened when it is not a regular file of the
//   player's own; every open SQLite makes for it is under the same rule (sqlite_files.h).
// - Every failure is said in the log with the path and the reason, and the run plays on, in memory
//   where the file cannot be had.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/data_files.h"
#include "platform/services/files.h"
#include "platform/store/aside_name.h"

struct sqlite3;

namespace plat {

class Log;

class StoreFile {
public:
    // One row of the table: a key and its integer or its text.
    struct Row {
        std::string_view key;
        bool text = false;
        int64_t ival = 0;
        std::string_view sval;
    };

    // What the open file is read into: called once the file is open and checked, before it counts
    // as open. Reads through count(), rows() and rows_of(); returns SQLite's code of the last step
    // (SQLITE_DONE when all was read).
    using Reader = std::function<int(StoreFile& file)>;

    StoreFile() = default;
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens the database at `path` (created when missing) and reads it into `reader`, waiting a
    // moment for another program's brief lock. Every failure is said in the log with the path and
    // the reason. True when the file is open and read.
    bool open(const std::filesystem::path& path, Log& log, const Reader& reader);
    // A locked() file tried again, without waiting: true once it is open and read.
    bool retry_open(const Reader& reader);
    // Plays on without the locked() file: it is left as it is.
    void forgo();
    // Closes the file: SQLite empties its -wal into it, and removes its journals where their names
    // are still the connection's files (one a sync tool put there meanwhile is left as it is).
    void close();

    bool is_open() const { return db_ != nullptr; }
    sqlite3* db() const { return db_; }
    const std::filesystem::path& path() const { return path_; }
    // Another program held the file locked when it was to be read; it is not read yet.
    bool locked() const { return locked_; }
    // Given up for the run while it was locked.
    bool forgone() const { return forgone_; }
    // The path lost the file for the run: nothing can be written there any more.
    bool lost() const { return lost_; }
    // The file takes none of the run's writes, for now or for the run (locked, forgone or lost):
    // what changes is noted, and named at exit when it is never written.
    bool takes_no_writes() const { return locked_ || forgone_ || lost_; }
    // The open file does not take the run's writes (read-only, or its last write failed for another
    // reason than another program's lock).
    bool refuses_writes() const { return refused_; }
    // A write failed and has been said; the next success says so too.
    bool failing() const { return failing_; }
    // Why the last open or write failed.
    const std::string& last_error() const { return last_error_; }

    // Reading, for the Reader: the table's count of rows (SQLITE_OK when counted); every row, each
    // handed to `fn`; the row of each of `names` that the table holds, with the name's place in
    // `names`. SQLite's code of the last step (SQLITE_DONE when all was read).
    int count(int64_t& rows);
    int rows(const std::function<void(const Row&)>& fn);
    int rows_of(std::span<const std::string_view> names, const std::function<void(size_t, const Row&)>& fn);

    // Before a write: when the path no longer names the open file, the whole database is written
    // anew there (or the path is lost); when the -wal no longer names its journal, the journal is
    // emptied into the file and a fresh one started. False when the path was lost just now.
    bool follow();
    // Writes `rows` in one transaction; a failure is said once, and the success after it too.
    bool write(std::span<const Row> rows);
    // The same, saying nothing (last_error() says why it failed). While a file kept aside may still be
    // joined by the other file of its pair (kPairWait), what is written is emptied into the file at
    // once: a crash then leaves no journal of the run's at the -wal's name, for the next start to
    // replay into the store a sync tool put at the path meanwhile.
    bool put(std::span<const Row> rows);
    // Lets the next write wait at most `ms` for another program's lock (0: never).
    void wait_for_locks(int ms);
    // Says `line` in the log, after "store: ", as an error or as news.
    void report(bool error, const std::string& line) const;

    // Told when the open database changes under the run: the new one when the file was written anew
    // at its path, nullptr when the path is lost (the leaderboard stand-in follows it).
    void on_database_change(std::function<void(sqlite3* db)> fn) { on_database_change_ = std::move(fn); }

    // How many files kept aside as replaced stay; older ones are removed.
    static constexpr int kKeptReplaced = 3;
    // A -wal and the store it belongs to, dropped in by a sync tool one after the other within this
    // time, are kept together.
    static constexpr std::chrono::seconds kPairWait{10};
    // Whether a file that came `since` after the other file of its pair (named_at's nanoseconds, or the
    // run's own clock) is within kPairWait of it.
    static bool within_pair_wait(std::chrono::nanoseconds since) {
        return since.count() >= 0 && since < kPairWait;
    }

private:
    enum class Opened : uint8_t { Ok, Busy, Unusable, Failed };
    // Whether a database's `prefs` is this store's table.
    enum class Shape : uint8_t { Missing, Ours, Foreign };
    static int prefs_shape(sqlite3* db, Shape& shape);
    // The triggers, views and indexes of a database, which the game never makes ("trigger tr"; the
    // indexes SQLite makes for a table's keys go with their table). SQLite's code (SQLITE_OK).
    static int made_by_others(sqlite3* db, std::vector<std::string>& made);
    // SQLite's check of the open `db` as the start makes it: the whole integrity check (its indexes
    // against their tables) up to kWholeCheckBytes, the quick check above (`whole` says which).
    // SQLITE_ROW once it ran, with what it found in `first` ("ok" when it found nothing), on one line:
    // its first fault, and how many more it found in all its rows.
    static int check_db(sqlite3* db, std::string& first, bool* whole = nullptr);

    // The store and its -wal as they stood when the start's look at the -wal found them whole and the
    // game's (set_aside_foreign_wal), under the open's own check: while both still stand so, the
    // open need not check them again. Not `known()` where no such look was made. The change time
    // too, which no program sets back: a file written in place keeps its id and size, and its
    // modification time can be put back (touch -r).
    struct Checked {
        struct Stands {
            files::FileId id;
            long long size = 0, modified_ns = 0, changed_ns = 0;
            friend bool operator==(const Stands&, const Stands&) = default;
        };
        Stands store, wal;
        bool known() const { return store.id.known() && wal.id.known(); }
        // How `path` stands now (nothing known where it is not a regular file of the player's own).
        static Stands of(const std::string& path);
    };

    // ---- opening (store_file.cpp) ----
    // Opens and checks the database at path_, waiting at most `wait_ms` for a lock; db_ when Ok.
    // `read_only` reads a file that cannot be opened for writing, as it stands. `checked`: the start's
    // look checked the store with its -wal just before; its check is not made again while both stand
    // as they did.
    Opened open_db(int wait_ms, std::string& why, bool read_only = false, const Checked* checked = nullptr);
    // Whether the open `db` is another program's database: `why` says what of it the game does not
    // make, else it stays empty; `fresh` when it holds nothing yet. SQLite's code (SQLITE_OK).
    static int others_in(sqlite3* db, bool& fresh, std::string& why);
    // The start's steps on the file at the path, waiting at most `wait_ms` for another program's
    // lock; true when the database is open and read:
    // 1. odd_file: a link, a FIFO, a device or another user's file at the path or at a journal's name
    //    is left as it is, and the run plays in memory (store_file_aside.cpp);
    // 2. repair_before, finish_repair: a repair that a stopped start left unfinished is finished
    //    (store_file_repair.cpp);
    // 3. keep_pair_of_path, set_aside_foreign_wal: a store that came just after a -wal kept alone is
    //    copied beside it, and a -wal that is not the store's own is set aside (store_file_journal.cpp);
    // 4. open_db, read_into: the file opened, checked and read (store_file.cpp);
    // 5. repair: one that cannot be read, or another program's, moved aside and a fresh store put in
    //    its place, which is then opened (store_file_repair.cpp);
    // 6. one that cannot be written read as it stands, else say_not_open (store_file.cpp).
    bool connect(int wait_ms, const Reader& reader);
    // Reads the database open_db opened (`o` Ok) into `reader`; Ok once it is read, else what kept it
    // from being read (`read_failed` set, `why` says why), the database closed again.
    Opened read_into(Opened o, std::string& why, bool& read_failed, const Reader& reader);
    // Says why the open failed: a lock (the first time), else the run plays in memory.
    void say_not_open(Opened o, bool read_failed, const std::string& why);
    // One transaction with every row; SQLITE_OK, or the code that stopped it (last_error_ says it).
    int put_once(std::span<const Row> rows);
    // Closes the connection; SQLite removes its -wal and -shm only while the names are its own.
    // `remove_own`: the store removes those still named after they are closed.
    void close_db(bool remove_own);
    // Makes the game's table in `db` where it has none; SQLite's code.
    static int make_table(sqlite3* db);
    // Takes the ids of the files the connection opened.
    void note_file();
    // The name SQLite opens the store's file `f` by (full_ and the file's part).
    std::string full_name_of(data_files::DataFile f) const;

    // ---- the repair of an unreadable store (store_file_repair.cpp) ----
    // Sets the unreadable file at the path aside with its journals ("<path>.corrupt-<time>") and puts a
    // fresh store in its place, with what of it still reads whole (carry_from); `why` it is unreadable.
    // The fresh store is made first, under a name of its own (StoreCopy), from the file where it lies;
    // the file then gets its second name (a link, so that the path still names it; a rename where the
    // file system has no links), and the fresh store is renamed onto the path (put_fresh). At every
    // moment the path names the unreadable file or the whole fresh store, or nothing while the fresh
    // store waits whole, for a start stopped there to be finished by the next (repair_before). True
    // once the fresh store is at the path; false, said, when it cannot be.
    bool repair(const std::string& why);
    // What a start that was stopped in a repair left: the name the file was set aside under (empty
    // where none was stopped), and whether the fresh store it made waits whole at its own name (the
    // file system has no links: the path names nothing). Else the path still names the file.
    struct Unfinished {
        std::filesystem::path aside;
        bool fresh_made = false;
    };
    Unfinished repair_before() const;
    // Finishes that repair, said after `what`: the fresh store that waits, or one made anew from the
    // file set aside. False (said) when it cannot be.
    bool finish_repair(const Unfinished& u, const std::string& what);
    // The journals still at the path moved after the file set aside as `aside`, and the fresh store
    // `made` at StoreCopy put onto the path (files::put_in_place) while the path still names that
    // file, or nothing. Said after `what`, with what the fresh store `carried`; false (said) when it
    // cannot be, the fresh store removed where another file stands at the path.
    bool put_fresh(const std::filesystem::path& aside, files::NewFile& made, const std::string& what,
                   const std::string& carried);
    // The journals still at the path moved after the file set aside as `aside`; false (why) when they
    // cannot be.
    bool journals_follow(const std::filesystem::path& aside, std::string& why) const;
    // Says that the file went to `aside` but no fresh store took its place (`why`), after `what`: false.
    bool no_fresh_store(const std::filesystem::path& aside, const std::string& what, const std::string& why);
    // The fresh store made as `fresh` (sqlite_files::write_new), with what of the unreadable `file` it
    // carries (carry_from), whole on the disk and held in `made`; false, removed again, with why not.
    static bool write_fresh(const std::filesystem::path& fresh, const std::filesystem::path& file,
                            files::NewFile& made, std::string& carried, std::string& why);
    // Into the fresh store `db`, what of the unreadable `file` still reads whole: its keys,
    // and the bests (kLeaderboardTables), each table whole or not at all, and read through the table
    // alone where only its index is broken (the index made anew). What was carried, in words ("its
    // 602 keys, and its table leaderboard_best"), or "".
    static std::string carry_from(sqlite3* db, const std::filesystem::path& file);
    // What the fresh store at `fresh` holds, in carry_from's words (its keys and its bests' tables).
    static std::string held_in(const std::filesystem::path& fresh);

    // ---- the journal found at the start (store_file_journal.cpp) ----
    // A -wal found beside the file at the start that is not its own is set aside before SQLite would
    // replay it, with the file it belongs to where that can be told: one that leaves the store
    // unreadable, or no longer the game's (another program's), while the store alone reads whole; and
    // one that a store kept as replaced just before it came reads whole with. Returns how the store
    // and the -wal stood where the -wal stays and they read whole and the game's together.
    Checked set_aside_foreign_wal();
    // The run's own -wal, told from another file at its name by the next start (a crash leaves it
    // there): while the open connection's -wal stands at its name, what tells that file (its inode,
    // and the time it was made) is kept beside the store (StoreWalId). A -wal that another machine's
    // copy of the store wrote is another file, whether or not its -shm came with it; a -wal as such
    // cannot be told by its contents (its -shm, which SQLite remakes from it, holds its salts).
    // Marks the open connection's -wal; whether the -wal at the path is the one marked; takes the mark
    // away once the connection's -wal no longer stands at its name (removed by the close).
    void mark_wal() const;
    bool wal_marked() const;
    void unmark_gone_wal() const;
    // A store at the path, changed since a -wal was kept aside alone (the last run ended before it
    // could keep the two together, or a sync tool brought the store after the run's end), that reads
    // whole with that -wal: a copy of it is kept with the -wal under one name before anything is
    // written to it, and the store at the path opens as it stands, never with a -wal that may not be
    // its own.
    void keep_pair_of_path();
    // What a start stopped during the tries above left (second names of the store and of a -wal, and
    // the -shm their read made), taken away: a later try, repair or follow meets none of them.
    void take_away_second_names() const;
    enum class Reads : uint8_t { Whole, Unreadable, Otherwise };
    struct Reading {
        Reads reads = Reads::Otherwise;
        // It holds the game's `prefs`.
        bool prefs = false;
        // The tables it holds that the game does not make, by name.
        std::vector<std::string> others;
        // Its triggers, views and indexes (made_by_others).
        std::vector<std::string> made;
    };
    // How the store at `uri_file` (an SQLite URI's file name) reads: the open's check (check_db), every
    // row of every table where that check is the whole one, and what tables it holds; with its -wal
    // (`with_wal`) or as the file alone stands. Nothing of it is changed.
    static Reading reading(const std::string& uri_file, bool with_wal);
    // Whether `store` reads whole with the -wal at `wal`, tried by a second name for the -wal beside
    // it (taken back, with the -shm the read made). Only where nothing stands at those names.
    static bool fits(const std::filesystem::path& store, const std::filesystem::path& wal);
    // The store kept as replaced without a -wal of its own that `wal` belongs to (one that reads whole
    // with it, the newest first), or empty. `named`: only a store kept (by its name's time) within
    // kPairWait before this time (files::named_at), when not 0.
    std::filesystem::path owner_of(const std::filesystem::path& wal, long long named = 0) const;

    // ---- the path and the -wal under the run (store_file_follow.cpp) ----
    // Whether the file kept aside as `kept` (none when empty) at `at` may still be joined by the other
    // file of its pair; whether either kept last may.
    static bool pair_may_follow(const std::string& kept, std::chrono::steady_clock::time_point at);
    bool awaiting_pair() const;
    struct Stands {
        std::string now;        // what stands at the path now, in words
        bool replaced = false;  // another regular file
    };
    Stands what_stands() const;
    // Whether the path (its -wal) still names the open file (true when unknown).
    bool at_path() const;
    bool wal_at_path() const;
    // Whether the path's journal `f` is the one the open connection opened.
    bool ours(data_files::DataFile f) const;
    // The path no longer names the open file: writes the database anew there, or loses it.
    void follow_path();
    // The copy written, what stood at the path kept aside, and the copy linked onto the path; its
    // descriptor, held, with its id, or -1 and why not.
    int place_copy(bool replaced, files::FileId& copy, std::filesystem::path& aside, std::string& why);
    // The whole database copied into `fresh`, made for it (sqlite_files::write_new) and held in
    // `made`; false and why not.
    bool write_copy(const std::filesystem::path& fresh, files::NewFile& made, std::string& why);
    // Opens the copy at the path, under the same look as at the start; why not, else "".
    std::string open_copy(files::FileId copy);
    // The -wal no longer names the open WAL: empties it into the database, and starts a fresh one.
    void follow_wal();
    // Starts a fresh -wal by its name; why it cannot, else "".
    std::string fresh_wal();
    // Closes the database whose file left the path, its journal emptied into it first.
    void close_moved();
    // `now`: what stands at the path; `why`: why it cannot be written anew.
    void lose_path(const std::string& now, const std::string& why);

    // ---- names set aside (store_file_aside.cpp) ----
    // The database or a journal that is there but not a regular file of the player's own: which
    // name it is, and "<file> is <what>".
    struct Odd {
        data_files::DataFile at = data_files::DataFile::kCount;
        std::string words;
        explicit operator bool() const { return at != data_files::DataFile::kCount; }
    };
    Odd odd_file() const;
    // The files kept under one name set aside: the store and the journals kept after it.
    struct Kept {
        AsideName name;  // the store's own name
        std::vector<std::filesystem::path> files;
        unsigned has = 0;       // a bit per DataFile kept under the name
        long long changed = 0;  // the latest time one of them got its name (files::named_at)
        bool holds(data_files::DataFile f) const { return (has >> static_cast<unsigned>(f)) & 1u; }
        // When it was set aside, by its name (files::named_at's unit): the start's tightening of what
        // others could read changes the files' own times.
        long long kept_at() const { return static_cast<long long>(name.seconds) * 1'000'000'000; }
    };
    // Every name set aside as `tag` beside the store, with the regular files of the player's own
    // under it, the newest first (by `changed`).
    std::vector<Kept> kept(data_files::DataFile tag) const;
    // Moves aside as "<path>.<tag>-<seconds since the epoch>" (with "-2", "-3", ... where that is
    // taken) the file at the path (`with_file`) and each regular file at its journals' names that
    // `take` chooses, under that name and the journal's part; never over another file. `into`: a
    // name to take first, where it is free for them. The name, or empty and why not.
    // `keep_name`: the file keeps its name at the path as well (a second link), where the file system
    // has links.
    std::filesystem::path move_aside(data_files::DataFile tag, bool with_file,
                                     const std::function<bool(data_files::DataFile)>& take, std::string& why,
                                     const std::string& into = {}, bool keep_name = false) const;
    // The files kept as replaced, but the newest kKeptReplaced and `just_kept`, are removed, said in
    // the log.
    void prune_kept(const std::filesystem::path& just_kept);
    sqlite3* db_ = nullptr;
    Log* log_ = nullptr;
    std::filesystem::path path_;
    // The name SQLite opens the path by (sqlite_files::full_name), and the path's -wal.
    std::string full_, wal_path_;
    // The files the open connection opened: the database, its WAL and the WAL's shared memory.
    files::FileId file_, wal_, shm_;
    bool locked_ = false;
    bool forgone_ = false;
    bool lost_ = false;
    bool failing_ = false;
    bool refused_ = false;
    // The open WAL has no name of its own (a FIFO or a link stands at the -wal, or a fresh one could
    // not be started): every write is emptied into the database.
    bool wal_apart_ = false;
    // What was kept aside last under the run, and when: a -wal ("<kept_wal_>-wal") or a replaced
    // store, either of which a sync tool's other file may follow within kPairWait.
    std::string kept_wal_, kept_store_;
    std::chrono::steady_clock::time_point kept_wal_at_{}, kept_store_at_{};
    std::string last_error_;
    int last_rc_ = 0;
    std::function<void(sqlite3*)> on_database_change_;
};

}  // namespace plat
