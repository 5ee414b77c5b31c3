#pragma once

#include <cstdio>

#include "platform/Geometry.h"
#include "platform/desktop/Owned.h"

namespace lexmoor {

/// An X server of the process's own, which is its display from then on: SDL opens real X11 windows on it, drawn by the
/// software OpenGL driver. Throws std::runtime_error when the server does not start.
class VirtualDisplay {
public:
    /// Of that many pixels across and down.
    explicit VirtualDisplay(Vec2 size = {1024, 768});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    Owned<FILE, pclose> server_;
    int process_ = 0;
};

}  // namespace lexmoor
