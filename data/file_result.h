#pragma once

#include <string>
#include <utility>

// The outcome of reading or writing one of the program's files. A failure
// carries a reason naming the file, ready for a message box.
class FileResult {
public:
    enum class Status {
        Ok,
        Missing,    // there is no file at the path
        CannotOpen, // it exists but cannot be opened or read
        Refused,    // its content cannot be a file of this kind
        WriteFailed,
    };

    static FileResult success() { return FileResult(Status::Ok, {}); }
    static FileResult failure(Status status, std::string reason) {
        return FileResult(status, std::move(reason));
    }

    bool ok() const { return m_status == Status::Ok; }
    explicit operator bool() const { return ok(); }
    Status status() const { return m_status; }
    const std::string& reason() const { return m_reason; }

private:
    FileResult(Status status, std::string reason) : m_status(status), m_reason(std::move(reason)) {}

    Status m_status;
    std::string m_reason;
};
