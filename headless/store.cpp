#include "store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

json toJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asNumber();
    if (v.isString()) return v.asString();
    if (v.isTable()) {
        const auto& t = *v.asTable();
        json fields = json::object();
        for (const auto& [k, x] : t.fields()) fields[k] = toJson(x);
        if (t.length() > 0) {
            json list = json::array();
            for (const auto& x : t.list()) list.push_back(toJson(x));
            if (t.fields().empty()) return list;
            fields["[list]"] = list;
        }
        return fields;
    }
    return nullptr;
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
            if (k == "[list]" && x.is_array())
                for (const auto& y : x) t->push(fromJson(y));
            else
                t->set(k, fromJson(x));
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

void fsyncDir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Store::Loaded parse(const std::string& text) {
    Store::Loaded out;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("record") || !doc["record"].is_object() ||
        !doc.contains("version") || !doc["version"].is_number()) {
        out.message = "damaged";
        return out;
    }
    out.found = true;
    out.version = doc["version"].get<double>();
    out.record = fromJson(doc["record"]);
    return out;
}

}  // namespace

Store::Loaded Store::read() {
    if (path_.empty()) {
        if (memory_.empty()) return {};
        return parse(memory_);
    }
    std::error_code ec;
    if (!fs::exists(path_, ec)) return {};
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    Loaded out = in ? parse(ss.str()) : Loaded{false, 0, {}, "damaged"};
    if (!out.found) {
        // Keep the damaged file for inspection under a name nothing else uses.
        std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
        for (int i = 1; fs::exists(aside, ec); ++i)
            aside = path_ + ".damaged-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(i);
        fs::rename(path_, aside, ec);
        out.message = "saved record " + path_ + " could not be read; it was kept as " + aside +
                      " and the game starts from a fresh record";
        out.record = {};
    }
    return out;
}

bool Store::write(const Value& record, double version) {
    json doc = {{"version", version}, {"record", toJson(record)}};
    std::string text = doc.dump(1);
    if (path_.empty()) {
        memory_ = text;
        return true;
    }
    fs::path target(path_);
    fs::path dir = target.parent_path();
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    if (failBeforeRename) return false;
    std::error_code ec;
    if (fs::exists(target, ec)) fs::copy_file(target, path_ + ".prev", fs::copy_options::overwrite_existing, ec);
    if (::rename(tmp.c_str(), path_.c_str()) != 0) return false;
    fsyncDir(dir);
    return true;
}

}  // namespace ck::headless
