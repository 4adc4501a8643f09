#pragma once
// Outcome of loading a data file: the value, or one message naming the file, the place in it and
// the fault. Nothing is half-loaded: on error there is no value.

#include <optional>
#include <string>
#include <utility>

namespace qv {

template <class T>
class LoadResult {
public:
    static LoadResult Ok(T value) {
        LoadResult r;
        r.value_ = std::move(value);
        return r;
    }
    static LoadResult Fail(std::string error) {
        LoadResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace qv
