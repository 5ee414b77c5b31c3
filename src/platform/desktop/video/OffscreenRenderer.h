#pragma once

#include <memory>

#include "platform/Renderer.h"

namespace lexmoor {

/// Captures what the window would show, with no display. The graphics driver is started only by the first capture.
class OffscreenRenderer : public Renderer {
public:
    explicit OffscreenRenderer(Vec2 screenSize);
    ~OffscreenRenderer() override;

    Vec2 OutputSize() const override { return screenSize_; }
    void Present(const DrawList&) override {}
    bool Capture(const DrawList& frame, const std::string& path) override;

private:
    struct Output;

    Vec2 screenSize_;
    std::unique_ptr<Output> output_;
};

}  // namespace lexmoor
