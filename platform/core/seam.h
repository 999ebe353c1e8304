#pragma once
// A seam: a named call into a part of the game (or a platform service) that may not exist yet.
// The part that provides it fills the seam; while it is unset a call does nothing but answer the
// seam's default (R{} unless given), and the first such call logs a warning naming the seam, so a
// missing piece shows in the log once instead of failing silently or flooding it.
//
//   struct InputSeams { static inline Seam<bool(PlayerInventory*)> HoldsTablet{"InputSeams::HoldsTablet"}; };
//   InputSeams::HoldsTablet = [](PlayerInventory* p) { ... };  // the provider fills it
//   InputSeams::HoldsTablet = nullptr;                         // and withdraws
//   if (InputSeams::HoldsTablet(inventory)) ...                // callers just call it
//
// A seam may start filled with a working rule that a later piece replaces; Reset() puts it back
// to how it started and lets it log again (tests). Every seam is listed in AnySeam::All()
// (platform/core/seam_registry.h), so a check can find those no piece has filled. Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/seam_registry.h"

template <class Signature>
class Seam;

// Marks the constructor of a seam that starts filled with a working rule.
struct SeamStartsWith {};

template <class R, class... Args>
class Seam<R(Args...)> final : public AnySeam {
public:
    using Function = std::function<R(Args...)>;

    explicit Seam(const char* name) : AnySeam(name) {}
    // The answer of an unset seam.
    template <class D = R>
        requires(!std::is_void_v<D>)
    Seam(const char* name, std::type_identity_t<D> fallback) : AnySeam(name), fallback_(std::move(fallback)) {}
    // Starts filled with a working rule: Seam<...> x{"Name", SeamStartsWith{}, &Rule}.
    Seam(const char* name, SeamStartsWith, Function initial)
        : AnySeam(name), initial_(initial), fn_(std::move(initial)) {}

    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    Seam& operator=(Function fn) {
        fn_ = std::move(fn);
        return *this;
    }
    Seam& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }

    R operator()(Args... args) const {
        if (fn_) return fn_(std::forward<Args>(args)...);
        if (!told_) {
            told_ = true;
            Log::Warning(std::string("Seam ") + name() + " is not filled yet; the call is skipped");
        }
        if constexpr (!std::is_void_v<R>) return fallback_;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool isSet() const override { return static_cast<bool>(fn_); }

    // Back to how the seam started (unset, or its initial rule); the next unset call logs again.
    void Reset() {
        fn_ = initial_;
        told_ = false;
    }

private:
    struct NoValue {};
    using Fallback = std::conditional_t<std::is_void_v<R>, NoValue, R>;

    Fallback fallback_{};
    Function initial_;
    Function fn_;
    mutable bool told_ = false;
};
