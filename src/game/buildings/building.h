#pragma once

#include <string>

#include "engine/content/fields.h"
#include "toolkit/components/qm_behaviour.h"

namespace VavuroVero {

struct BuildingOptionData;
struct BuildingUpgradeParameter;
class Character;
class CharacterCountArea;
class Controller;
class StackController;
class Stage;

/// A piece of equipment on the shop floor. It stays disabled, and so gets no frame or trigger calls, until its build is
/// complete. One that must not miss a trigger meanwhile enables itself.
class Building : public Quillmoor::QmBehaviour {
public:
    Building() { SetEnabled(false); }

    /// Raised by every `Build`, before the animation.
    Engine::Event<Building&> onBuild;

    virtual void Init(Stage& stage);
    /// At once while the stage is being assembled; otherwise it grows from nothing.
    virtual void Build();
    virtual void Hide() { gameObject().SetActive(false); }
    bool IsBuilt() const { return gameObject().isActiveSelf(); }

    /// Its main stack.
    virtual Engine::Ref<StackController> TryGetStackController() const { return nullptr; }
    /// Null means back to the defaults.
    virtual void SetUpgradeData(const BuildingOptionData* upgradeData);

protected:
    bool isBuildComplete() const { return _isBuildComplete; }
    static void LogUnsupported(const BuildingUpgradeParameter& parameter);
    /// Hires a cashier into the area when the option asks for one, and dismisses it when there is no option.
    void UpdateOperator(const BuildingOptionData* option, Engine::Ref<CharacterCountArea> area,
                        Engine::Ref<Character>& cashier);

    Engine::Ref<Stage> _stage;

private:
    void CompleteBuild();
    /// Takes the player out of where the building stands, to the nearest free floor beside it.
    void MovePlayerAside() const;

    bool _isBuildComplete = false;
};

/// A building whose contents are saved under an id.
class IID {
public:
    virtual ~IID() = default;
    virtual const std::string& id() const = 0;
    virtual void SetID(std::string id) = 0;
};

/// A building that a theme's template can stand in for.
class IReplaceableBuilding : public virtual Quillmoor::IGameObject {
public:
    /// Whether either is of the other's kind.
    virtual bool CanReplace(const IReplaceableBuilding& building) const {
        return IsKindOf(building) || building.IsKindOf(*this);
    }
    /// Takes over the settings of the scene's building, if that is of its own kind.
    virtual void Replace(IReplaceableBuilding& building) = 0;

    /// Whether this is of the other's class, or of one derived from it.
    bool IsKindOf(const IReplaceableBuilding& other) const { return other.IsBaseOf(*this); }

private:
    virtual bool IsBaseOf(const IReplaceableBuilding& other) const = 0;
};

/// The base of a saved, replaceable building of the class `T`.
template <class T>
class ReplaceableBuilding : public Building, public IReplaceableBuilding, public IID {
public:
    const std::string& id() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }

protected:
    /// Copies the fields that `Settings` describes, if the other building is one.
    template <class Settings>
    void TakeSettings(IReplaceableBuilding& building) {
        const auto* old = dynamic_cast<Settings*>(&building);
        if (old) Engine::CopyValue(static_cast<Settings&>(*this), *old, Engine::Remap());
    }

    std::string _id;

private:
    bool IsBaseOf(const IReplaceableBuilding& other) const override {
        return dynamic_cast<const T*>(&other) != nullptr;
    }
};

/// Something that points at a building, and must be told when that is replaced.
class IUseBuidling {
public:
    virtual ~IUseBuidling() = default;
    virtual Engine::Ref<Building> targetBuilding() const = 0;
    virtual void SetBuilding(Building& building) = 0;
};

} // namespace VavuroVero
