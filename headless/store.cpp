#include "headless/store.h"

#include <fcntl.h>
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

// nullopt-like: ok false when the file could not be read at all.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    text = ss.str();
    return true;
}

}  // namespace

std::string Store::setAside(const std::string& file) {
    std::error_code ec;
    std::string base = file + ".damaged-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    for (int i = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++i) aside = base + "-" + std::to_string(i);
    fs::rename(file, aside, ec);
    if (ec) return "";
    fsyncDir(fs::path(file).parent_path());
    return aside;
}

Store::Loaded Store::readPrevious() const {
    std::string text;
    return readFile(previousPath(), text) ? parse(text) : Loaded{};
}

Store::Loaded Store::read() {
    if (path_.empty()) return memory_.empty() ? Loaded{} : parse(memory_);
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        if (ec) {
            blocked_ = true;
            return {false, 0, {}, {}, "saved record " + path_ + " could not be reached (" + ec.message() +
                                          "); the game starts from a fresh record and will not save over it"};
        }
        // Only the previous generation is left when the record was set aside, or the
        // save after that failed: it is the player's progress, not a fresh install.
        Loaded prev = readPrevious();
        if (prev.found)
            prev.message = "saved record " + path_ + " is missing; the game goes on from the previous record " +
                           previousPath();
        return prev;
    }
    std::string text, why;
    Loaded out;
    if (readFile(path_, text)) out = parse(text, &why);
    if (out.found) return out;

    std::string aside = setAside(path_);
    if (aside.empty()) {
        blocked_ = true;
        out = {};
        out.message = "saved record " + path_ + " could not be read" + why + " and could not be moved aside; the game " +
                      "starts from a fresh record and will not save over it";
        return out;
    }
    Loaded prev = readPrevious();
    if (prev.found) {
        prev.message = "saved record " + path_ + " could not be read" + why + "; it was kept as " + aside +
                       " and the game goes on from the previous record " + previousPath();
        return prev;
    }
    out = {};
    out.message = "saved record " + path_ + " could not be read" + why + "; it was kept as " + aside +
                  " and the game starts from a fresh record";
    return out;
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
    if (blocked_) return fail("the damaged record " + path_ + " is in the way");
    std::string tmp = tempPath();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp + ": " + std::strerror(errno));
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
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

}  // namespace ck::headless
