// A fresh folder for a test's saved record, removed when the folder object goes. Its name
// carries the process id and the running test's name, so checkouts testing at once, and
// tests running side by side, keep out of each other's folders.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace ck::testing {

class RecordFolder {
public:
    explicit RecordFolder(std::string_view file = "save.json") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("ck_" + std::string(test ? test->test_suite_name() : "") + "_" + (test ? test->name() : "") + "_" +
                std::to_string(::getpid()));
        path_ = (dir_ / file).string();
        Clear();
    }
    ~RecordFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // The record's file in the folder.
    const std::string& path() const { return path_; }
    // Empties the folder again.
    void Clear() const {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

private:
    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace ck::testing
