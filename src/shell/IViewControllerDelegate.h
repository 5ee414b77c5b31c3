/*
 * Two notices, for before a view appears and before it disappears.
 */
#pragma once

namespace lexmoor {

struct IViewControllerDelegate {
    virtual ~IViewControllerDelegate() = default;
    virtual void ViewWillAppear() = 0;
    virtual void ViewWillDisappear() = 0;
};

}  // namespace lexmoor
