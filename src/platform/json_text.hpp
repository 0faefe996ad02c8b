#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// JSON text without knowledge of records; platform/json.hpp builds on it.
namespace qingya::json {

// The text is not JSON, or not of the expected shape.
class error : public std::runtime_error {
public:
    explicit error(const std::string& problem, const std::string& path = "");
    // The same error seen from one level further out.
    error within(const std::string& step) const { return error(problem_, step + path_); }

private:
    std::string problem_;
    std::string path_;
};

// Writes one line without indentation.
class writer {
public:
    writer();
    ~writer();

    void null();
    void boolean(bool value);
    void whole(std::int64_t value);
    // Keeps every bit. Infinities and NaN are written as the strings "Infinity", "-Infinity" and "NaN".
    void real(float value);
    void string(std::string_view value);
    void begin_array();
    void end_array();
    void begin_object();
    void key(std::string_view name);
    void end_object();

    std::string text() const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

// A value inside a parse. Every accessor throws `error` when the value is of another type.
class node {
public:
    explicit node(const void* value) : value_(value) {}

    bool is_null() const;
    bool boolean() const;
    std::int64_t whole(std::int64_t min, std::int64_t max) const;
    float real() const;
    std::string_view string() const;

    std::size_t element_count() const;
    node element(std::size_t index) const;

    std::size_t member_count() const;
    std::string_view member_name(std::size_t index) const;
    node member(std::size_t index) const;

private:
    const void* value_;
};

// Parses `text` and calls `use` with its root, which lives only for that call. A byte-order mark is skipped.
void parse(std::string text, const std::function<void(node root)>& use);

}  // namespace qingya::json
