#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Velmora {

/// Where the services get their identifiers. A game derives from it; a missing or empty one switches its feature off.
class AdKeys {
public:
    using Key = std::optional<std::string>;

    virtual ~AdKeys() = default;

    /// Of several subclasses, the first to register wins.
    template <class Subclass>
    static void Register() {
        Register([]() -> std::unique_ptr<AdKeys> { return std::make_unique<Subclass>(); });
    }
    /// A new instance of the registered subclass; without one, an error is logged and this class answers.
    static std::unique_ptr<AdKeys> Instantiate();

    virtual Key AdSdkKey() const { return {}; }
    virtual Key InterstitialAdUnitId() const { return {}; }
    virtual Key RewardedAdUnitId() const { return {}; }
    virtual Key BannerAdUnitId() const { return {}; }
    virtual Key AdjustAppToken() const { return {}; }
    virtual Key AdjustEngagementEventToken() const { return {}; }
    virtual Key AdjustGenericEventToken() const { return {}; }
    virtual Key AdjustLevelEndEventToken() const { return {}; }
    virtual Key AdjustLevelLoopEventToken() const { return {}; }
    virtual Key AdjustLevelStartEventToken() const { return {}; }
    virtual Key AdjustSessionStartEventToken() const { return {}; }
    virtual Key FbAppId() const { return {}; }

private:
    static void Register(std::unique_ptr<AdKeys> (*make)());
};

} // namespace Velmora
