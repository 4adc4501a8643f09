#pragma once
// Routines: C++20 coroutines that the runtime resumes once per frame. Inside one,
//   co_await WaitForSeconds{0.5f};        game time (scaled)
//   co_await WaitForSecondsRealtime{1};   unscaled time
//   co_await NextFrame{};                 resume next frame
//   co_await WaitForEndOfFrame{};         after this frame's render
//   co_await WaitWhile{[&]{ return busy; }};  co_await WaitUntil{...};
//   co_await OtherRoutine();              runs it and waits until it has finished
// A routine stops for good when its owner component is destroyed or becomes inactive.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qv {

struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitWhile {
    std::function<bool()> condition;
};
struct WaitUntil {
    std::function<bool()> condition;
};

using RoutineHandle = std::uint64_t;

class Routine;

// What a suspended routine waits for; read by the scheduler every frame.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, EndOfFrame, While, Child };
    Kind kind = Kind::None;
    double until = 0.0;  // game or unscaled time to resume at
    std::function<bool()> keepWaiting;
    std::shared_ptr<bool> childDone;

    static RoutineWait Of(Kind k, double until = 0.0, std::function<bool()> keep = nullptr) {
        RoutineWait w;
        w.kind = k;
        w.until = until;
        w.keepWaiting = std::move(keep);
        return w;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        std::coroutine_handle<> pendingChild;  // a child routine to hand to the scheduler

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame) {
            wait = RoutineWait::Of(RoutineWait::Kind::Frame);
            return {};
        }
        std::suspend_always await_transform(WaitForEndOfFrame) {
            wait = RoutineWait::Of(RoutineWait::Kind::EndOfFrame);
            return {};
        }
        std::suspend_always await_transform(WaitWhile w) {
            wait = RoutineWait::Of(RoutineWait::Kind::While, 0.0, std::move(w.condition));
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            auto c = std::move(w.condition);
            wait = RoutineWait::Of(RoutineWait::Kind::While, 0.0, [c] { return !c(); });
            return {};
        }
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

}  // namespace qv
