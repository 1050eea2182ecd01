#pragma once

#include <algorithm>

#include "toolkit/pools/transform_pooling_container.h"

namespace Quillmoor {

/// A pool whose item is in use exactly while its object's own switch is on: deactivating it gives it back.
///
/// The pool counts its items' switch-offs. While the count stands, none has been given back, so the items that a search
/// passed are still in use: a pool of a thousand items in use hands out the next one without looking at them again.
template <class T>
class ActivePoolingContainer : public TransformPoolingContainer<T> {
public:
    bool IsUse(const T& item) const override { return ObjectOf(item).isActiveSelf(); }
    void Use(T& item) override { ObjectOf(item).SetActive(true); }
    void Collect(T& item) override {
        TransformPoolingContainer<T>::Collect(item);
        ObjectOf(item).SetActive(false);
        // Watched from its first rest on, so that the count is of items given back.
        if (!_switchOffs) _switchOffs = std::make_shared<std::uint64_t>(0);
        ObjectOf(item).CountSwitchOffs(_switchOffs);
    }

    /// Gives the item back and destroys it, so that it costs nothing until the pool makes another. Items given back
    /// this way make the next search no longer.
    void Release(T& item) {
        const bool isKnown = SwitchOffs() == _known;
        const auto found = std::ranges::find(this->_pooled, Engine::Ref<T>(&item));
        const auto index = static_cast<std::size_t>(found - this->_pooled.begin());
        Collect(item);
        if (found != this->_pooled.end()) {
            this->_pooled.erase(found);
            // Its own switch-off changes nothing before it.
            if (isKnown) {
                _inUseBefore = std::min(_inUseBefore, index);
                _known = SwitchOffs();
            }
        }
        Engine::Destroy(Engine::Ref<Engine::SceneObject>(&ObjectOf(item)));
    }

protected:
    std::size_t SearchStart() override {
        if (SwitchOffs() != _known) {
            _known = SwitchOffs();
            _inUseBefore = 0;
        }
        return _inUseBefore;
    }
    void Searched(std::size_t index) override { _inUseBefore = index; }
    void HandedOut(std::size_t index) override {
        _inUseBefore = SwitchOffs() == _known && index == _inUseBefore ? index + 1 : 0;
        _known = SwitchOffs();
    }

private:
    static Engine::SceneObject& ObjectOf(const Engine::Component& item) { return item.gameObject(); }
    std::uint64_t SwitchOffs() const { return _switchOffs ? *_switchOffs : 0; }

    std::shared_ptr<std::uint64_t> _switchOffs;
    /// Every item before `_inUseBefore` is in use while the count of switch-offs stays at `_known`.
    std::uint64_t _known = 0;
    std::size_t _inUseBefore = 0;
};

} // namespace Quillmoor
