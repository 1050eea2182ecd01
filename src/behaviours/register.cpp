/*
 * Adds the program's behaviour types to a registry, each paired with the string it is registered
 * under. One externally visible function passes the caller's registry by reference through twelve
 * file-local helpers, one per group, and each helper does nothing but add its own types. The
 * helpers keep no state and read nothing that another has added, so the registry is all they
 * share. The names are literals, not derived from the C++ types: renaming or moving a class leaves
 * its registered name as it was until the literal is edited too.
 */
#include "behaviours/register.h"

#include "behaviours/animation/animation_event_receiver.h"
#include "behaviours/animation/animation_replacer.h"
#include "behaviours/animation/animator_state_change_dispatcher.h"
#include "behaviours/animation/particle_system_controller.h"
#include "behaviours/animation/particle_system_play_queue.h"
#include "behaviours/animation/particle_system_rotator.h"
#include "behaviours/animation/random_state.h"
#include "behaviours/diagnostics/fps_view.h"
#include "behaviours/diagnostics/hidden_command.h"
#include "behaviours/diagnostics/routine_starter.h"
#include "behaviours/diagnostics/scene_reloader.h"
#include "behaviours/doodle/doodle_collider_2d_maker.h"
#include "behaviours/kickers/kicker_script.h"
#include "behaviours/kickers/kickers.h"
#include "behaviours/motion/chaser.h"
#include "behaviours/motion/face_camera_with_angle.h"
#include "behaviours/motion/orbit_controller.h"
#include "behaviours/motion/roll_move.h"
#include "behaviours/motion/rotator.h"
#include "behaviours/motion/sync_position.h"
#include "behaviours/motion/tilter.h"
#include "behaviours/motion/two_point_arrow.h"
#include "behaviours/physics/active_ragdoll.h"
#include "behaviours/physics/broken_mesh.h"
#include "behaviours/physics/collider_event_dispatcher.h"
#include "behaviours/physics/dice.h"
#include "behaviours/physics/move_by_physics_2d.h"
#include "behaviours/physics/pass_once_wall.h"
#include "behaviours/physics/velocity_mover.h"
#include "behaviours/placement/grid_placer.h"
#include "behaviours/placement/ground_placer.h"
#include "behaviours/recording/record_supporter.h"
#include "behaviours/recording/transform_recorder.h"
#include "behaviours/rendering/baker.h"
#include "behaviours/rendering/camera_aabb.h"
#include "behaviours/rendering/material_random_setter.h"
#include "behaviours/rendering/sprite_separator.h"
#include "behaviours/scattering/heaper.h"
#include "behaviours/scattering/random_instantiator.h"
#include "behaviours/scattering/random_placer.h"
#include "behaviours/touch/directional_arrow.h"
#include "behaviours/touch/touch_controller.h"
#include "behaviours/touch/touch_to_plane.h"
#include "behaviours/touch/world_dragger_2d.h"
#include "behaviours/widgets/char_sprite_bundle.h"
#include "behaviours/widgets/coin_fly_animation.h"
#include "behaviours/widgets/gauge.h"
#include "behaviours/widgets/graphic_color_controller.h"
#include "behaviours/widgets/pow2_label.h"
#include "behaviours/widgets/rect_transform_grid.h"
#include "behaviours/widgets/rect_transform_stretcher.h"
#include "behaviours/widgets/rect_transform_synchronizer.h"
#include "behaviours/widgets/sibling_setter.h"
#include "behaviours/widgets/simple_tutorial.h"
#include "behaviours/widgets/sprite_label.h"
#include "engine/content/registry.h"

namespace Quillmoor {
using namespace Engine;

namespace {

// The helpers sit in an unnamed namespace, so other translation units cannot call them. A new
// helper has an effect only once RegisterBehaviours calls it.
void AddWidgets(Registry& registry) {
    registry.Add<CharSpriteBundle>("CharSpriteBundle");
    registry.Add<CoinFlyAnimation>("CoinFlyAnimation");
    // The registered name spells out the namespaces with dots, while the C++ argument is resolved
    // from inside Quillmoor. The two spellings are independent and the compiler does not compare
    // them.
    registry.Add<UI::Gauge>("Quillmoor.UI.Gauge");
    registry.Add<GraphicColorController>("GraphicColorController");
    registry.Add<Pow2Label>("Pow2Label");
    registry.Add<RectTransformGrid>("RectTransformGrid");
    registry.Add<RectTransformStretcher>("RectTransformStretcher");
    registry.Add<RectTransformSynchronizer>("RectTransformSynchronizer");
    registry.Add<SiblingSetter>("SiblingSetter");
    registry.Add<SimpleTutorial>("SimpleTutorial");
    registry.Add<SpriteLabel>("SpriteLabel");
}

void AddDiagnostics(Registry& registry) {
    registry.Add<FPSView>("FPSView");
    // The prefix is part of the name: "HiddenCommand" alone would be a different string, unlike
    // the bare names around it.
    registry.Add<HiddenCommand>("Quillmoor.HiddenCommand");
    registry.Add<RoutineStarter>("RoutineStarter");
    registry.Add<SceneReloader>("SceneReloader");
}

void AddTouch(Registry& registry) {
    registry.Add<DirectionalArrow>("DirectionalArrow");
    // No header above is named after Spinner or TouchControlListener; both arrive through other
    // includes. Dropping an include because its name seems unused can therefore break this group.
    registry.Add<Spinner>("Spinner");
    registry.Add<TouchControlListener>("TouchControlListener");
    registry.Add<TouchController>("TouchController");
    registry.Add<TouchToPlane>("TouchToPlane");
    registry.Add<WorldDragger2D>("WorldDragger2D");
}

// Nine registrations rest on two includes from the kickers folder. Nothing searches a header for
// types, so a further kicker needs its own line here.
void AddKickers(Registry& registry) {
    registry.Add<ActiveChangeKicker>("ActiveChangeKicker");
    registry.Add<AddForceKicker>("AddForceKicker");
    registry.Add<AnimationKicker>("AnimationKicker");
    registry.Add<AnimationStateKicker>("AnimationStateKicker");
    registry.Add<KickerScript>("KickerScript");
    registry.Add<LoopSoundKicker>("LoopSoundKicker");
    registry.Add<ParticleSystemKicker>("ParticleSystemKicker");
    registry.Add<RotateKicker>("RotateKicker");
    registry.Add<SoundKicker>("SoundKicker");
}

void AddPlacement(Registry& registry) {
    registry.Add<GridPlacer>("GridPlacer");
    registry.Add<GroundPlacer>("GroundPlacer");
}

void AddScattering(Registry& registry) {
    registry.Add<CenterSetter>("CenterSetter");
    registry.Add<Heaper>("Heaper");
    registry.Add<RandomInstantiator>("RandomInstantiator");
    registry.Add<RandomPlacer>("RandomPlacer");
}

void AddRecording(Registry& registry) {
    // Each Add covers one exact type, so the two supporters need a line apiece despite their close
    // names.
    registry.Add<PhysicsRecordSupporter>("PhysicsRecordSupporter");
    registry.Add<RecordSupporter>("RecordSupporter");
    registry.Add<TransformRecorder>("TransformRecorder");
}

void AddDoodle(Registry& registry) {
    registry.Add<DoodleCollider2DMaker>("DoodleCollider2DMaker");
    // A template cannot be registered as such, only one instantiation of it, here the one for
    // TouchEvent. The name leaves the argument out, so a second instantiation would need another
    // name to be told apart.
    registry.Add<DoodleManager<DoodleManagerBase::TouchEvent>>("DoodleManager");
}

void AddPhysics(Registry& registry) {
    registry.Add<ActiveRagdoll>("ActiveRagdoll");
    registry.Add<BrokenMesh>("BrokenMesh");
    registry.Add<ColliderEventDispatcher>("ColliderEventDispatcher");
    registry.Add<Dice>("Dice");
    registry.Add<MoveByPhysics2D>("MoveByPhysics2D");
    registry.Add<PassOnceWall>("PassOnceWall");
    registry.Add<VelocityMover>("VelocityMover");
}

void AddMotion(Registry& registry) {
    registry.Add<Chaser>("Chaser");
    registry.Add<FaceCameraWithAngle>("FaceCameraWithAngle");
    registry.Add<OrbitController>("OrbitController");
    registry.Add<RollMove>("RollMove");
    registry.Add<Rotator>("Rotator");
    registry.Add<SyncPosition>("SyncPosition");
    registry.Add<Tilter>("Tilter");
    registry.Add<TwoPointArrow>("TwoPointArrow");
}

void AddAnimation(Registry& registry) {
    // Empty angle brackets leave the arguments to the template's own declaration, so a change of
    // its defaults would change the type behind this name with no edit here.
    registry.Add<AnimationEventReceiver<>>("AnimationEventReceiver");
    registry.Add<AnimationEventWithStringReceiver>("AnimationEventWithStringReceiver");
    registry.Add<AnimationReplacer>("AnimationReplacer");
    registry.Add<AnimatorStateChangeDispatcher>("AnimatorStateChangeDispatcher");
    registry.Add<RandomState>("RandomState");
    registry.Add<ParticleSystemController>("ParticleSystemController");
    registry.Add<ParticleSystemPlayQueueController>("ParticleSystemPlayQueueController");
    registry.Add<ParticleSystemRotator>("ParticleSystemRotator");
}

// SoundManager has no line although its header lies in the rendering folder: it is a plain class
// template that does not derive from Behaviour. MaterialRandomSetter::MaterialList has none
// either, as it is a value described through its owner's fields.
void AddRendering(Registry& registry) {
    registry.Add<CameraAABB>("CameraAABB");
    // Declared beside CameraAABB in camera_aabb.h, and holds a reference to one in a described
    // field.
    registry.Add<OutOfScreen>("OutOfScreen");
    registry.Add<MaterialRandomSetter>("MaterialRandomSetter");
    registry.Add<SpriteSeparator>("SpriteSeparator");
    registry.Add<RtBaker::Baker>("Quillmoor.RtBaker.Baker");
}

} // namespace

// Fills the caller's registry in one pass. The order of the calls sets only the order of the
// additions, as no helper depends on another. A second run on the same registry would add every
// name again.
void RegisterBehaviours(Registry& registry) {
    AddWidgets(registry);
    AddDiagnostics(registry);
    AddTouch(registry);
    AddKickers(registry);
    AddPlacement(registry);
    AddScattering(registry);
    AddRecording(registry);
    AddDoodle(registry);
    AddPhysics(registry);
    AddMotion(registry);
    AddAnimation(registry);
    AddRendering(registry);
}

} // namespace Quillmoor
