/*
 * Turns each event into one JSON line and hands it to a sink, which writes to a file or to
 * standard output. The work happens inside LogEvent, on the calling thread. The file sink shares
 * ownership of an AnalyticsFile, which counts the bytes in the file and rotates it before a write
 * that would pass the limit.
 */
#include "platform/analytics_local.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace qv {

std::string AnalyticsEventJson(const std::string& time, const std::string& name,
                               const AnalyticsParameters& parameters) {
    // The ordered type writes keys in the order they were added; a repeated key keeps its first
    // place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (value.IsInteger()) {
            params[key] = value.Integer();
        } else {
            params[key] = value.Text();
        }
    }
    nlohmann::ordered_json line = {{"time", time}, {"name", name}, {"parameters", params}};
    // Texts from outside (a typed player name) may hold broken UTF-8; replace, never throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LocalAnalytics::LocalAnalytics(Sink sink, std::function<std::string()> now)
    : sink_(std::move(sink)), now_(std::move(now)) {}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (sink_) sink_(AnalyticsEventJson(now_ ? now_() : std::string(), name, parameters));
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    if (done) done(AnalyticsDependencyStatus::Available);
}

namespace {

// Opened for appending without following a link, and without waiting for a reader when a pipe
// stands in its place. -1 with error set on failure.
int OpenForAppend(const std::string& path, std::string& error) {
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, and O_NONBLOCK makes a
    // pipe without a reader fail with ENXIO instead of blocking.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int e = errno;
        if (e == ELOOP)
            error = path + " is a symbolic link; analytics are not written through links";
        else if (e == ENXIO)
            error = path + " is not a plain file; analytics are not written there";
        else
            error = "cannot open " + path + " for analytics: " + std::strerror(e);
        return -1;
    }
    struct stat st {};
    // A pipe that has a reader opens without error, so the type is checked as well, on the
    // descriptor rather than the path, which could have changed since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = path + " is not a plain file; analytics are not written there";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

class AnalyticsFile {
public:
    AnalyticsFile(std::string path, int fd, std::uint64_t rotateBytes)
        : path_(std::move(path)), fd_(fd), rotateBytes_(rotateBytes) {
        struct stat st {};
        // Counting starts from what earlier runs left in the file, so the limit holds across
        // restarts.
        if (::fstat(fd_, &st) == 0) size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~AnalyticsFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    void Append(const std::string& line) {
        text_.assign(line).push_back('\n');
        // An empty file is not rotated, so a line longer than the limit is still written. With a
        // limit of 100 and 90 bytes present, a 10-byte text fits exactly, while 11 bytes rotate
        // first.
        if (size_ > 0 && size_ + text_.size() > rotateBytes_) Rotate();
        if (fd_ < 0) return;
        // A full disk loses the event, never the game.
        for (std::size_t done = 0; done < text_.size();) {
            ssize_t n = ::write(fd_, text_.data() + done, text_.size() - done);
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
            size_ += static_cast<std::uint64_t>(n);
        }
    }

private:
    void Rotate() {
        // Reset before the rename: if that fails, the open file stays in use and the next attempt
        // waits until about rotateBytes_ more have been written, instead of warning at every line.
        size_ = 0;
        const std::string old = path_ + ".1";
        if (::rename(path_.c_str(), old.c_str()) != 0) {
            Log::Warn("analytics: cannot move ", path_, " to ", old, " (", std::strerror(errno),
                      "); writing on in it");
            return;
        }
        ::close(fd_);
        std::string error;
        // On failure this is -1, which makes Append return early and keeps the destructor from
        // closing the old descriptor twice.
        fd_ = OpenForAppend(path_, error);
        if (fd_ < 0) Log::Warn("analytics: ", error, "; no more events are written");
    }

    std::string path_;
    int fd_;
    std::uint64_t rotateBytes_;
    std::uint64_t size_ = 0;
    std::string text_;
};

}  // namespace

LocalAnalytics::Sink OpenAnalyticsFile(const std::string& path, std::string& error,
                                       std::uint64_t rotateBytes) {
    int fd = OpenForAppend(path, error);
    if (fd < 0) return nullptr;
    auto file = std::make_shared<AnalyticsFile>(path, fd, rotateBytes);
    // std::function needs a copyable callable, hence the shared pointer; the file closes with the
    // last copy of the sink.
    return [file](const std::string& line) { file->Append(line); };
}

LocalAnalytics::Sink AnalyticsToStdout() {
    return [](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

}  // namespace qv
