#pragma once
// Wraps a callback so that only its first call has an effect; copies share that first call.

#include <memory>
#include <utility>

namespace qv {

template <class F>
auto CallOnce(F f) {
    return [f = std::move(f), called = std::make_shared<bool>(false)]() {
        if (*called) return;
        *called = true;
        f();
    };
}

}  // namespace qv
