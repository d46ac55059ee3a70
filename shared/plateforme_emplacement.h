// A service slot of plateforme.h: the one installed (tests' fakes), else the
// real one.
#pragma once

#include <memory>

namespace cadre {

template <typename T, typename Real>
struct Emplacement {
    std::unique_ptr<T> installe;
    Real reel;
    T &get() { return installe ? *installe : static_cast<T &>(reel); }
};

} // namespace cadre
