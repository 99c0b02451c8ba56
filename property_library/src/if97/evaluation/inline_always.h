// Inlining that the speed of the (p, t) entries rests on, and that builds
// with a sanitizer leave out: nothing is timed there, and instrumenting every
// inlined copy of the equations makes the export table's translation unit
// slow to compile.
// - TULKVR6_INLINE_ALWAYS: always inline, for the steps of the equations,
//   where the compiler, left to choose, keeps parts as calls once a
//   translation unit has grown past its inlining limits;
// - kEquationsInPlace: whether the entries build a state in their own frame
//   (water/states.h) or call the equation's one copy.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TULKVR6_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TULKVR6_SANITIZED_BUILD 1
#endif
#endif

#ifdef TULKVR6_SANITIZED_BUILD
#define TULKVR6_INLINE_ALWAYS
#else
#define TULKVR6_INLINE_ALWAYS [[gnu::always_inline]]
#endif

namespace if97 {
#ifdef TULKVR6_SANITIZED_BUILD
inline constexpr bool kEquationsInPlace = false;
#else
inline constexpr bool kEquationsInPlace = true;
#endif
}  // namespace if97
