#pragma once

/// A component that hosts a native view, which must be laid out again after the viewport has changed.
class IUpdateNativeUI {
public:
    virtual ~IUpdateNativeUI() = default;
    virtual void UpdateNativeUI() = 0;
};
