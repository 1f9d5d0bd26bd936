#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace wc {

// A timed step: a coroutine that waits with `co_await` for `Seconds`, `NextFrame`, `EndOfFrame`, `Until` or another
// sequence. Nothing runs until a component starts it or another sequence awaits it.
//
// Take parameters by value, and keep what may be destroyed meanwhile in a `Ref`. Because of faults in g++ 12, keep
// `co_await` a statement of its own, give it no temporary aggregate or lambda that holds a string, `Ref` or
// `shared_ptr` (name it first), and never make a capturing lambda a coroutine.
class [[nodiscard]] Sequence {
 public:
  enum class Phase { kFrame, kEndOfFrame };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What a suspended sequence waits for: its child, or else all of the rest.
  struct Wait {
    Phase phase = Phase::kFrame;
    std::int64_t frame = 0;
    double time = 0;
    const std::function<bool()>* condition = nullptr;
    Handle child;
  };

  struct promise_type {
    Wait wait;
    const bool* stopped = nullptr;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const {}

 private:
  friend class Sequencer;

  explicit Sequence(Handle handle) : handle_(handle) {}
  void Begin(const bool* stopped);
  static void Advance(Handle handle, Phase phase);

  Handle handle_;
};

// Goes on in the first later frame by which that much time has passed.
class Seconds {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const {}

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Goes on after this frame's late calls, before the drawing.
class EndOfFrame {
 public:
  EndOfFrame() {}
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle handle) const { handle.promise().wait = {.phase = Sequence::Phase::kEndOfFrame}; }
  void await_resume() const {}
};

// Tests at once, and then once a frame.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool await_ready() const { return condition_(); }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const {}

 private:
  std::function<bool()> condition_;
};

// Any address serves as a tag, usually that of the object the sequence works on.
using SequenceTag = const void*;
void StopTagged(SequenceTag tag);

struct StartedSequence;

class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<StartedSequence> started) : started_(std::move(started)) {}

  bool IsRunning() const;

 private:
  std::weak_ptr<StartedSequence> started_;
};

}  // namespace wc
