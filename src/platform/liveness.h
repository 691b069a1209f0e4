#pragma once
// Owners of delayed steps. An owner holds a token; callbacks capture it
// weakly and do nothing once the owner has ended (remove() or destruction).

#include <functional>
#include <memory>
#include <utility>

namespace rt {

class Liveness {
public:
  Liveness() : token_(std::make_shared<char>(0)) {}
  ~Liveness() = default;
  Liveness(const Liveness&) = delete;
  Liveness& operator=(const Liveness&) = delete;

  bool alive() const { return token_ != nullptr; }
  // Ends the owner: every guarded callback made so far does nothing from now on.
  void end() { token_.reset(); }
  // Starts a fresh life (callbacks of the previous one stay dead).
  void renew() { token_ = std::make_shared<char>(0); }

  // Wraps a callback so that it runs only while this owner is alive.
  template <class F> std::function<void()> guard(F fn) const {
    std::weak_ptr<char> w = token_;
    return [w, fn = std::move(fn)]() mutable {
      if (!w.expired()) fn();
    };
  }
  std::weak_ptr<char> token() const { return token_; }

private:
  std::shared_ptr<char> token_;
};

}  // namespace rt
