#pragma once
// Diagnostic log. Debug lines are off unless enabled (--log); information (a few lines a run, such
// as how frames are drawn), warnings and errors always go to standard error. Never pass a secret
// (a token) to any of these. Each message is one line: control characters in it (from a stored
// name, say) are written as escapes, so a text can neither forge a line of its own nor send
// commands to the terminal.

#include <string>
#include <string_view>

namespace qv::Log {

void SetDebugEnabled(bool enabled);
bool DebugEnabled();
void Write(const char* level, const std::string& line);
// The text with control characters and the backslash as C escapes (\n, \x1b, \\); other bytes,
// UTF-8 included, as they are.
std::string Escaped(const std::string& text);

// One line of text from parts, each written as a standard stream writes it (numbers in the
// stream's default format), without bringing the stream headers to every file that logs.
class Line {
public:
    Line& operator<<(std::string_view text) {
        text_.append(text);
        return *this;
    }
    Line& operator<<(const char* text) { return *this << std::string_view(text ? text : ""); }
    Line& operator<<(char c) {
        text_.push_back(c);
        return *this;
    }
    Line& operator<<(signed char c) { return *this << static_cast<char>(c); }
    Line& operator<<(unsigned char c) { return *this << static_cast<char>(c); }
    Line& operator<<(bool b) { return *this << (b ? '1' : '0'); }
    Line& operator<<(int n) { return *this << static_cast<long long>(n); }
    Line& operator<<(long n) { return *this << static_cast<long long>(n); }
    Line& operator<<(long long n);
    Line& operator<<(unsigned n) { return *this << static_cast<unsigned long long>(n); }
    Line& operator<<(unsigned long n) { return *this << static_cast<unsigned long long>(n); }
    Line& operator<<(unsigned long long n);
    Line& operator<<(float x) { return *this << static_cast<double>(x); }
    Line& operator<<(double x);
    Line& operator<<(const void* p);

    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

template <class... A>
std::string Concat(const A&... parts) {
    Line line;
    (line << ... << parts);
    return line.Take();
}

template <class... A>
void Debug(const A&... parts) {
    if (DebugEnabled()) Write("debug", Concat(parts...));
}
template <class... A>
void Info(const A&... parts) {
    Write("info", Concat(parts...));
}
template <class... A>
void Warn(const A&... parts) {
    Write("warning", Concat(parts...));
}
template <class... A>
void Error(const A&... parts) {
    Write("error", Concat(parts...));
}

}  // namespace qv::Log
