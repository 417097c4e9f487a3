#pragma once

/// A popup or view in which the back key takes a step of its own instead of closing it.
class IBack {
public:
    virtual ~IBack() = default;
    virtual void GoBack() = 0;
};
