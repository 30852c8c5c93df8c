#pragma once
// One place that picks the coroutine header: the standard one where the library has it, the
// experimental one of older libc++ (the web toolchain) otherwise.

#if __has_include(<coroutine>) && (!defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 15000)
#include <coroutine>
#include <exception>
#else
#include <exception>
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
