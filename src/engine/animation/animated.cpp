/*
 * Advances the enabled players in each animation step and sends the clip events that have come
 * due. Players join a shared roster when enabled and leave it when disabled. For one player after
 * another, the step collects the due cues in a list that is used again for the next, and sends
 * them before it goes on.
 */
#include "engine/animation/animated.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Animated::Roster {
public:
    Roster() {
        Runtime::Current().At(FrameStep::Animators, [this] { Step(); });
    }

    void Add(Animated& player) { _players.push_back(&player); }
    /// Leaves a gap, because a clip event may switch players off while they are being walked.
    void Remove(Animated& player) { std::ranges::replace(_players, &player, nullptr); }

private:
    void Step() {
        // Gaps are closed here, while no walk is under way that counts on the indexes.
        std::erase(_players, nullptr);
        // The count is fixed up front, so a player added by an event waits for the next step. An
        // index also stays good when the vector grows.
        for (size_t i = 0, count = _players.size(); i < count; ++i) {
            Animated* player = _players[i];
            if (!player) continue;
            _cues.clear();
            Guard([&] { player->Advance(Time::deltaTime(), player->_rig, _cues); });
            SendCues(player->gameObject());
        }
    }

    void SendCues(SceneObject& object) const {
        for (const AnimationClip::Cue* cue : _cues) {
            Guard([&] {
                // Checked for each cue, since an earlier one may have switched the object off; the
                // rest are then dropped without a warning.
                if (object.isActiveInHierarchy() && !object.Send(cue->method, cue->argument)) {
                    Log::Warning("Nothing on {} takes the clip event \"{}\".", object.name(), cue->method);
                }
            });
        }
    }

    std::vector<Animated*> _players;
    std::vector<const AnimationClip::Cue*> _cues;
};

void Animated::Describe(Fields<Animated>& fields) { fields.Add("restPoses", &Animated::_restPoses); }

void Animated::OnEnable() { Shared<Roster>().Add(*this); }

void Animated::OnDisable() { Shared<Roster>().Remove(*this); }

} // namespace Engine
