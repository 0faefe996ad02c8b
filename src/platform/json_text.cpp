/*
 * Writes JSON through RapidJSON and reads it back as a tree of `node` values, with RapidJSON's own
 * types kept out of the header by `writer::state` and a void pointer. Parsing works in place:
 * `parse` feeds its own copy of the text to `builder`, which fills a document whose strings point
 * into that text, and then hands the root to `use`. Nodes, and the string views they return, must
 * therefore not be kept after `use` returns. On the writing side, calls must come in the order of
 * the text, with a key before each member's value.
 */
#include "platform/json_text.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.hpp"

namespace qingya::json {
namespace {

// Far deeper than any record; the limit keeps a damaged file from exhausting the stack.
constexpr int max_depth = 64;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Builds a document. Numbers are converted here, because a float that passes through a double can lose its last bit.
class builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, builder> {
public:
    explicit builder(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    // Parsing in place passes `copy` as false, so the document stores a pointer into the source
    // text. Member names arrive here too, because the base class forwards Key to String.
    bool String(const char* s, rapidjson::SizeType size, bool copy) { return document_.String(s, size, copy); }
    // Returning false stops the reader with kParseErrorTermination. Level 64 is accepted and level
    // 65 refused; the End calls give their level back, so siblings do not add up.
    bool StartObject() { return ++depth_ <= max_depth && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType count) { return --depth_, document_.EndObject(count); }
    bool StartArray() { return ++depth_ <= max_depth && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return --depth_, document_.EndArray(count); }

    // The whole text must be consumed to count as an integer: "12" is stored as Int64, while "1.5"
    // stops at the point and is read again as a float. An integer too large for 64 bits also ends
    // up as a float, which `node::whole` then rejects.
    bool RawNumber(const char* s, rapidjson::SizeType size, bool) {
        std::int64_t whole = 0;
        const auto [end, problem] = std::from_chars(s, s + size, whole);
        if (problem == std::errc() && end == s + size) return document_.Int64(whole);
        float real = 0;
        // Widening the float to double is exact, so the cast back in `node::real` returns the same
        // bits.
        return std::from_chars(s, s + size, real).ec == std::errc() && document_.Double(real);
    }

private:
    rapidjson::Document& document_;
    int depth_ = 0;
};

const rapidjson::Value& value_of(const void* value) { return *static_cast<const rapidjson::Value*>(value); }

// The error carries no path; callers further out can add theirs with `within`.
const rapidjson::Value& checked(const void* value, bool (rapidjson::Value::*test)() const, const char* expected) {
    if (!(value_of(value).*test)()) throw error(std::string("expected ") + expected);
    return value_of(value);
}

rapidjson::SizeType size_of(std::string_view s) { return static_cast<rapidjson::SizeType>(s.size()); }

}  // namespace

// The problem is stored apart from the path so that `within` can build a new message: "[2]" seen
// from "items" becomes "items[2]: number out of range".
error::error(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), problem_(problem), path_(path) {}

struct writer::state {
    rapidjson::StringBuffer buffer;
    // Holds a pointer to `buffer`, which must stay declared first so that it outlives this member.
    rapidjson::Writer<rapidjson::StringBuffer> out{buffer};
};

writer::writer() : state_(std::make_unique<state>()) {}
// Defined here because unique_ptr needs the complete `state` to destroy it.
writer::~writer() = default;

void writer::null() { state_->out.Null(); }
void writer::boolean(bool value) { state_->out.Bool(value); }
void writer::whole(std::int64_t value) { state_->out.Int64(value); }
// An empty view may hold a null pointer, which RapidJSON does not accept even with length 0.
void writer::string(std::string_view value) { state_->out.String(value.empty() ? "" : value.data(), size_of(value)); }
void writer::begin_array() { state_->out.StartArray(); }
void writer::end_array() { state_->out.EndArray(); }
void writer::begin_object() { state_->out.StartObject(); }
void writer::key(std::string_view name) { string(name); }
void writer::end_object() { state_->out.EndObject(); }
std::string writer::text() const { return {state_->buffer.GetString(), state_->buffer.GetSize()}; }

void writer::real(float value) {
    if (!std::isfinite(value)) return string(std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity");
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // The suffix marks the number as a float. Negative zero comes out as "-0", which `RawNumber`
    // would read as the integer 0 and lose the sign; "-0.0" keeps it.
    if (std::string_view(digits, end).find_first_of(".e") == std::string_view::npos) end = std::copy_n(".0", 2, end);
    state_->out.RawValue(digits, end - digits, rapidjson::kNumberType);
}

bool node::is_null() const { return value_of(value_).IsNull(); }

bool node::boolean() const { return checked(value_, &rapidjson::Value::IsBool, "true or false").GetBool(); }

std::int64_t node::whole(std::int64_t min, std::int64_t max) const {
    const std::int64_t value = checked(value_, &rapidjson::Value::IsInt64, "a whole number").GetInt64();
    // Both limits are allowed values.
    if (value < min || value > max) throw error("number out of range");
    return value;
}

float node::real() const {
    using limits = std::numeric_limits<float>;
    const rapidjson::Value& value = value_of(value_);
    // Takes whole numbers as well, so a hand-written 3 reads like 3.0.
    if (value.IsInt64()) return static_cast<float>(value.GetInt64());
    if (value.IsString()) {
        if (string() == "NaN") return limits::quiet_NaN();
        if (string() == "Infinity") return limits::infinity();
        if (string() == "-Infinity") return -limits::infinity();
    }
    // A string other than the three above also gets here and fails the check.
    return static_cast<float>(checked(value_, &rapidjson::Value::IsNumber, "a number").GetDouble());
}

std::string_view node::string() const {
    const rapidjson::Value& value = checked(value_, &rapidjson::Value::IsString, "a string");
    return {value.GetString(), value.GetStringLength()};
}

std::size_t node::element_count() const { return checked(value_, &rapidjson::Value::IsArray, "an array").Size(); }

// Does not check the type or the index: call `element_count` first, and stay below its result.
// `member_name` and `member` depend on `member_count` in the same way.
node node::element(std::size_t index) const { return node(value_of(value_).Begin() + index); }

std::size_t node::member_count() const {
    return checked(value_, &rapidjson::Value::IsObject, "an object").MemberCount();
}

std::string_view node::member_name(std::size_t index) const {
    return node(&value_of(value_).MemberBegin()[index].name).string();
}

node node::member(std::size_t index) const { return node(&value_of(value_).MemberBegin()[index].value); }

void parse(std::string source, const std::function<void(node)>& use) {
    if (source.starts_with(byte_order_mark)) source.erase(0, byte_order_mark.size());
    // The parser takes a zero byte as the end of the text and would ignore whatever follows it.
    // This has to run before the padding below adds zeros of its own.
    if (source.find('\0') != std::string::npos) throw error("not JSON: it holds a zero byte");
    // The parser checks a character's continuation bytes without looking for the end of the text first.
    source.append(4, '\0');

    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document& document) {
        constexpr unsigned flags =
            rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        builder handler(document);
        rapidjson::InsituStringStream stream(source.data());
        result = rapidjson::Reader().Parse<flags>(stream, handler);
        return !result.IsError();
    };
    rapidjson::Document document;
    // Populate takes the finished root over from the handler only when `generate` returns true, so
    // `result` is kept outside to tell why it did not.
    document.Populate(generate);
    if (result.IsError()) {
        // Termination means that `builder` returned false, which it does for depth and for numbers
        // that do not fit a float.
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        throw error(
            text::format("not JSON at byte {0}: {1}", result.Offset(),
                         refused ? "nested too deeply, or a number out of range" : GetParseError_En(result.Code())));
    }
    // `value_of` casts the void pointer back to Value, so it has to be made from a Value pointer
    // and not from a Document pointer.
    use(node(static_cast<const rapidjson::Value*>(&document)));
}

}  // namespace qingya::json
