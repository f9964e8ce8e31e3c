#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

/// Owns a C library's object and frees it with `Free`.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

}  // namespace engine
