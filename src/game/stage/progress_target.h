#pragma once

#include "toolkit/components/interfaces.h"

namespace VavuroVero {

/// A goal that earns stars, which fly from its position.
class IProgressTarget : public virtual Quillmoor::ITransform {
public:
    virtual int addProgressAmount() const = 0;
    virtual bool IsComplete() const = 0;
};

} // namespace VavuroVero
