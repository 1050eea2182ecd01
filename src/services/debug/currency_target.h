#pragma once

namespace Velmora::HyperCasual {

/// What the debug menu's currency buttons pay into: the first active component in the scenes that implements this.
class ICurrencyTarget {
public:
    virtual ~ICurrencyTarget() = default;
    virtual void AddMoney(int amount) = 0;
    virtual void AddGem(int amount) = 0;
};

} // namespace Velmora::HyperCasual
