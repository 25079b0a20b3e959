#pragma once

#include "setup/setup_prompts.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A folder of its own for one test, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "setup-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The value of `key` in a desktop entry, empty when it has none.
inline std::string entryValue(const std::string& entry, const std::string& key) {
    const std::size_t start = entry.find("\n" + key + "=");
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t value = start + key.size() + 2;
    return entry.substr(value, entry.find('\n', value) - value);
}

// Runs `read` (which opens the FIFO `fifo`) and returns whether it came back
// within a few seconds. If it hangs waiting for a writer, one comes and goes,
// so the test ends instead of hanging with it.
template <typename Read> bool returnsWithoutAWriter(const std::filesystem::path& fifo, Read read) {
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        return false;
    }
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        reading.get();
        return true;
    }
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ::close(writer);
    reading.get();
    return false;
}

// Bytes that exercise an expander: text that repeats (long matches), every
// byte value, and noise that does not compress; longer than the 4096-byte
// window and the 64 KiB copy chunk.
inline std::string sampleBytes(std::size_t size) {
    std::string bytes;
    std::uint32_t noise = 12345;
    while (bytes.size() < size) {
        bytes += "Two out, bottom of the ninth, runner on second. ";
        for (int value = 0; value < 256; ++value) {
            bytes += static_cast<char>(value);
        }
        for (int i = 0; i < 300; ++i) {
            noise = noise * 1103515245u + 12345u;
            bytes += static_cast<char>(noise >> 24);
        }
    }
    bytes.resize(size);
    return bytes;
}

// Compresses `file` with mscompress beside it, as the distribution's files
// are made; returns the compressed file (the name with a trailing "_").
inline std::filesystem::path compressed(const std::filesystem::path& file) {
    const std::string command = std::string(MSCOMPRESS) + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return file.string() + "_";
}

// Sets an environment variable for one test, or unsets it (nullptr).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Records every message box and answers questions from a list (No when the
// list runs out).
struct RecordingSetupPrompts final : SetupPrompts {
    struct Box {
        std::string text;
        std::string caption;
        BoxIcon icon = BoxIcon::None;
    };
    std::vector<Box> boxes;
    std::deque<bool> answers;
    std::vector<double> fractions;
    std::uint64_t lastDone = 0;
    std::uint64_t lastTotal = 0;
    std::vector<std::string> filesShown;

    void message(const std::string& text, const std::string& caption, BoxIcon icon) override {
        boxes.push_back({text, caption, icon});
    }
    bool askYesNo(const std::string& text, const std::string& caption) override {
        boxes.push_back({text, caption, BoxIcon::None});
        if (answers.empty()) {
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void showFile(const std::string& sourceName, const std::string& /*destination*/) override {
        filesShown.push_back(sourceName);
    }
    void showProgress(double fraction, std::uint64_t done, std::uint64_t total) override {
        fractions.push_back(fraction);
        lastDone = done;
        lastTotal = total;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Box& box : boxes) {
            all.push_back(box.text);
        }
        return all;
    }
};
