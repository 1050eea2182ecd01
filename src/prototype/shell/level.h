#pragma once

#include <vector>

#include "toolkit/components/qm_behaviour.h"

namespace Quillmoor {
class SimpleTutorial;
}

namespace Quillmoor::Prototype {

class TutorialController;

/// What a level sees of the manager.
class IManager {
public:
    virtual ~IManager() = default;
    /// The hand cursor that every level shares; made on first use.
    virtual Engine::Ref<SimpleTutorial> tutorial() = 0;
    /// The level is won. Once, while the level is being played.
    virtual void LevelEnd() = 0;
    /// The level is lost. Once, while the level is being played.
    virtual void LevelFail() = 0;
};

/// What the manager sees of a level. It calls `Init` once after making the level, `OnStartLevel` when the level has
/// slid in, and `OnEndLevel` first thing when the level is won.
class ILevel : public virtual IGameObject, public virtual ITransform {
public:
    virtual void Init(IManager& manager) = 0;
    virtual void OnStartLevel() = 0;
    virtual void OnEndLevel() = 0;
};

/// A component of a level's object that can start the level again where it stands.
class IRetry {
public:
    virtual ~IRetry() = default;
    virtual void Retry() = 0;
};

/// A save record that keeps one entry for each level played.
template <class T>
class ILevelDataIndexer {
public:
    virtual ~ILevelDataIndexer() = default;
    virtual std::vector<T>& levelDataList() = 0;
};

/// The base of a level. It starts the tutorial controller on its own object, if it has one.
class Level : public QmBehaviour, public ILevel {
public:
    void Init(IManager& manager) override;
    void OnStartLevel() override;
    /// False when the level has no tutorial controller.
    virtual bool TryHideTutorial();
    void OnEndLevel() override {}

protected:
    Engine::Ref<TutorialController> _tutorialController;
};

} // namespace Quillmoor::Prototype
