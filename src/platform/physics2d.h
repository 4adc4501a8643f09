#pragma once
// 2D physics of the runtime (placeholder until the physics layer lands): stepped in the frame order
// after Start and before Update.

namespace qv {

class Runtime;

class Physics2D {
public:
    explicit Physics2D(Runtime& rt) : runtime_(rt) {}
    void Step(float dt);

private:
    Runtime& runtime_;
};

}  // namespace qv
