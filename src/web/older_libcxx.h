#pragma once

// Debian's emscripten ships the libc++ of LLVM 14, which lacks
// std::make_unique_for_overwrite; the core makes its pixel and code buffers
// with it, as they are overwritten at once. The web build includes this
// header before every file of ours.
#include <memory>

#ifndef __cpp_lib_smart_ptr_for_overwrite
namespace std {

template <class T>
    requires is_unbounded_array_v<T>
unique_ptr<T> make_unique_for_overwrite(size_t size) {
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}

}  // namespace std
#endif
