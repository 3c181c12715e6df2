#include "headless/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ck::headless {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A table becomes an object of its fields; its list part goes under "[list]" and
// its other integer keys (0, negatives, past a gap) under "[ints]". A plain list is
// an array.
json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asNumber();
    if (v.isString()) return v.asString();
    if (v.isTable()) {
        const auto& t = *v.asTable();
        json list = json::array();
        for (const auto& x : t.list()) list.push_back(toJson(x));
        if (t.fields().empty() && t.intKeys().empty()) return list;
        json fields = json::object();
        for (const auto& [k, x] : t.fields()) fields[k] = toJson(x);
        if (!list.empty()) fields["[list]"] = list;
        if (!t.intKeys().empty()) {
            json ints = json::object();
            for (const auto& [k, x] : t.intKeys()) ints[std::to_string(k)] = toJson(x);
            fields["[ints]"] = ints;
        }
        return fields;
    }
    return nullptr;  // host references and nil are not stored
}

Value fromJson(const json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        auto t = std::make_shared<Table>();
        for (const auto& x : j) t->push(fromJson(x));
        return t;
    }
    if (j.is_object()) {
        auto t = std::make_shared<Table>();
        for (const auto& [k, x] : j.items()) {
            if (k == "[list]" && x.is_array()) {
                for (const auto& y : x) t->push(fromJson(y));
            } else if (k == "[ints]" && x.is_object()) {
                for (const auto& [ik, y] : x.items()) {
                    char* end = nullptr;
                    long long i = std::strtoll(ik.c_str(), &end, 10);
                    if (end && *end == '\0' && !ik.empty()) t->set(i, fromJson(y));
                }
            } else {
                t->set(k, fromJson(x));
            }
        }
        return t;
    }
    return {};
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool fsyncDir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The record's own shape nests a few levels; the conversion below recurses once per
// level, so a deeper document is damaged, well before it could exhaust the stack.
constexpr int kMaxDepth = 256;

// found stays false for a document that is not one of our records; why says what
// was wrong with it when that is more than plain damage.
Store::Loaded parse(const std::string& text, std::string* why = nullptr) {
    Store::Loaded out;
    bool tooDeep = false;
    // Past the limit nothing is kept, so the parser's own work stays flat.
    json doc = json::parse(
        text,
        [&tooDeep](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) {
        if (why) *why = " (nested deeper than " + std::to_string(kMaxDepth) + " levels)";
        return out;
    }
    // A record with no named fields is written as an array (an empty one as []).
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("record") ||
        !(doc["record"].is_object() || doc["record"].is_array()) ||
        !doc.contains("version") || !doc["version"].is_number())
        return out;
    out.found = true;
    out.version = doc["version"].get<double>();
    out.record = fromJson(doc["record"]);
    if (doc.contains("host") && doc["host"].is_object()) out.host = fromJson(doc["host"]);
    return out;
}

// False when the file could not be read at all.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    text = ss.str();
    return true;
}

// Leftover temp files of a record: the unique ones ("FILE.tmp-XXXXXX") and the fixed
// name of earlier versions ("FILE.tmp").
bool isTempOf(const std::string& name, const std::string& record) {
    const std::string stem = record + ".tmp";
    if (name == stem) return true;
    return name.size() == stem.size() + 7 && name.starts_with(stem + "-");
}

}  // namespace

std::string Store::setAside(const std::string& file, Kind kind) {
    std::error_code ec;
    std::string base = file + (kind == Kind::Newer ? ".newer-" : ".damaged-") + std::to_string(std::time(nullptr));
    std::string aside = base;
    for (int i = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++i) aside = base + "-" + std::to_string(i);
    fs::rename(file, aside, ec);
    if (ec) return "";
    fsyncDir(fs::path(file).parent_path());
    return aside;
}

Store::Probe Store::probe(const std::string& file, double version, const Check& check) const {
    Probe p;
    std::error_code ec;
    auto st = fs::status(file, ec);
    if (!fs::exists(st)) return p;
    p.kind = Kind::Damaged;
    if (!fs::is_regular_file(st)) {
        p.why = " (not a file)";
        return p;
    }
    auto size = fs::file_size(file, ec);
    if (!ec && size > static_cast<uintmax_t>(kMaxBytes)) {
        p.why = " (" + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxBytes >> 20) +
                " MB a record may have)";
        return p;
    }
    std::string text;
    if (!readFile(file, text)) {
        p.why = std::string(" (") + std::strerror(errno) + ")";
        return p;
    }
    p.loaded = parse(text, &p.why);
    if (!p.loaded.found) return p;
    if (p.loaded.version > version) {
        p.kind = Kind::Newer;
        return p;
    }
    if (check) {
        std::string bad = check(p.loaded.record);
        if (!bad.empty()) {
            p.loaded = {};
            p.why = " (" + bad + ")";
            return p;
        }
    }
    p.kind = Kind::Good;
    return p;
}

Store::Loaded Store::read(double version, const Check& check) {
    if (path_.empty()) {
        if (memory_.empty()) return {};
        std::string why;
        Loaded in = parse(memory_, &why);
        std::string bad;
        if (!in.found) {
            bad = "could not be read" + why;
        } else if (in.version > version) {
            bad = "was written by a newer version of the game (" + FormatNumber(in.version) + "; this one is " + FormatNumber(version) + ")";
        } else if (check) {
            if (std::string c = check(in.record); !c.empty()) bad = "could not be read (" + c + ")";
        }
        if (bad.empty()) return in;
        return {false, 0, {}, {}, "the record in memory " + bad + "; the game starts from a fresh record"};
    }
    std::error_code ec;
    auto st = fs::status(path_, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        blocked_ = true;
        return {false, 0, {}, {}, "saved record " + path_ + " could not be reached (" + ec.message() +
                                      "); the game starts from a fresh record and will not save over it"};
    }
    if (fs::is_directory(st)) {
        blocked_ = true;
        return {false, 0, {}, {}, "saved record " + path_ + " is a folder, not a file; the game starts from a " +
                                      "fresh record and will not save"};
    }
    Probe first = probe(path_, version, check);
    if (first.kind == Kind::Good) return first.loaded;

    // What became of the record, then what the game goes on from.
    std::string told = "saved record " + path_;
    if (first.kind == Kind::Missing) {
        told += " is missing";
    } else {
        std::string aside = setAside(path_, first.kind);
        if (first.kind == Kind::Newer)
            told += " was written by a newer version of the game (" + FormatNumber(first.loaded.version) + "; this one is " +
                    FormatNumber(version) + ")";
        else
            told += " could not be read" + first.why;
        if (aside.empty()) {
            blocked_ = true;
            return {false, 0, {}, {}, told + " and could not be moved aside; the game starts from a fresh record " +
                                          "and will not save over it"};
        }
        told += "; it was kept as " + aside;
    }
    const std::string prevPath = previousPath();
    Probe prev = probe(prevPath, version, check);
    if (prev.kind == Kind::Good) {
        prev.loaded.message = told + (first.kind == Kind::Missing ? ";" : " and") +
                              " the game goes on from the previous record " + prevPath;
        return prev.loaded;
    }
    // Only the previous generation could be lost now: the second save replaces it.
    if (prev.kind == Kind::Missing) {
        // Nothing stored at all is a fresh install, nothing to tell.
        if (first.kind == Kind::Missing) return {};
        return {false, 0, {}, {}, told + " and the game starts from a fresh record"};
    }
    std::string aside = setAside(prevPath, prev.kind);
    told += "; the previous record " + prevPath +
            (prev.kind == Kind::Newer ? std::string(" is of a newer version") + (first.kind == Kind::Newer ? " too" : "")
                                      : " could not be read" + std::string(first.kind == Kind::Missing ? "" : " either") +
                                            prev.why);
    if (aside.empty()) {
        blocked_ = true;
        return {false, 0, {}, {}, told + " and could not be moved aside; the game starts from a fresh record and " +
                                      "will not save over it"};
    }
    return {false, 0, {}, {}, told + " and was kept as " + aside + "; the game starts from a fresh record"};
}

bool Store::fail(std::string why) {
    lastError_ = std::move(why);
    return false;
}

// The temp file is made complete and durable before the rename puts it in place,
// so a crash at any point leaves either the old record or the new one. The old
// record stays as the previous generation (a hard link, made before the rename).
bool Store::write(const Value& record, double version, const Value& host) {
    lastError_.clear();
    json doc = {{"version", version}, {"record", toJson(record)}};
    if (host.isTable()) doc["host"] = toJson(host);
    std::string text = doc.dump(1);
    if (path_.empty()) {
        memory_ = text;
        return true;
    }
    if (blocked_) return fail("the record " + path_ + " that could not be read is in the way");
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return fail(path_ + " is a folder, not a file");
        // The write bits speak for the player even where the process could write anyway.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path_.c_str(), W_OK) != 0)
            return fail(path_ + " is read-only");
    }
    std::string tmp = path_ + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temporary file beside " + path_ + ": " + std::strerror(errno));
    temp_ = tmp;
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp + ": " + std::strerror(err));
    }
    if (failBeforeRename) return fail("stopped before the rename");
    std::error_code ec;
    if (fs::exists(path_, ec)) {
        std::string prev = previousPath();
        ::unlink(prev.c_str());
        if (::link(path_.c_str(), prev.c_str()) != 0)
            fs::copy_file(path_, prev, fs::copy_options::overwrite_existing, ec);
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace " + path_ + ": " + std::strerror(e));
    }
    fsyncDir(fs::path(path_).parent_path());
    return true;
}

RecordLock::RecordLock(std::string recordPath) : path_(std::move(recordPath)) {
    if (path_.empty()) return;
    const std::string file = lockPath();
    // The holder removes the lock file when it ends; one taken on a file removed in the
    // meantime guards nothing, so the lock is taken again on the file now in place.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int e = errno;
            char buf[32] = {};
            ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
            ::close(fd);
            if (e != EWOULDBLOCK) return;
            std::string owner = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
            while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' ')) owner.pop_back();
            error_ = "saved record " + path_ + " is in use by another run" +
                     (owner.empty() ? std::string() : " (process " + owner + ")") + "; stopped";
            return;
        }
        struct stat held {}, now {};
        if (::fstat(fd, &held) != 0 || ::stat(file.c_str(), &now) != 0 || held.st_ino != now.st_ino ||
            held.st_dev != now.st_dev) {
            ::close(fd);
            continue;
        }
        std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) writeAll(fd, pid);
        fd_ = fd;
        removeLeftovers();
        return;
    }
}

RecordLock::~RecordLock() {
    if (fd_ < 0) return;
    ::unlink(lockPath().c_str());
    ::close(fd_);
}

void RecordLock::removeLeftovers() const {
    const fs::path record(path_);
    const fs::path dir = record.parent_path().empty() ? fs::path(".") : record.parent_path();
    const std::string name = record.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (isTempOf(it->path().filename().string(), name) && it->is_regular_file(ec))
            fs::remove(it->path(), ec);
}

}  // namespace ck::headless
