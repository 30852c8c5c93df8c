#include "scenes/level_cut_scene.h"

#include "platform/world/camera.h"
#include "platform/world/cut_scene_player.h"
#include "run/cut_scene_controller.h"
#include "run/player_move.h"
#include "run/timeline_speed.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/bike_model.h"
#include "scenes/models/palette.h"
#include "scenes/models/person_model.h"
#include "scenes/models/rider_model.h"

namespace bc::scenes {

namespace {

// Above the follow camera (depth 0) while they are on; the two shots over the cut-scene one.
constexpr float kShotDepth = 2;
constexpr float kCutSceneDepth = 1;
// The intro's stand-in rider comes up the road to the start while the shots play.
constexpr float kStandInLeadIn = 10;
constexpr Colour kStandInColour = palette::kShirts[0];
// The stand-in's middle stands this far above the road.
constexpr float kStandInHeight = 1.0f;

// The position is a world point, and the camera is turned only after it has been placed, because
// the direction to `lookAt` depends on where it stands.
GameObject& shot(const LevelFrame& frame, Transform& parent, const char* name, Vec3 at, Vec3 lookAt,
                 float depth, bool on) {
    GameObject& camera = worldPiece(frame.engine(), parent, name,
                                    Visual{Shape::None, Vec3::zero(), {}, "camera"}, at);
    camera.transform().lookAt(lookAt);
    camera.addComponent<Camera>().depth = depth;
    camera.setActive(on);
    return camera;
}

// The intro's rider on a scooter, standing on the road below the stand-in's middle.
void standInModel(Engine& engine, Transform& standIn) {
    GameObject& model = localPiece(engine, standIn, "CutScenePlayerModel",
                                   Visual{Shape::None, Vec3::zero(), {}, "intro rider"},
                                   {0, -kStandInHeight, 0});
    models::bikeModel(engine, model.transform(), "CutScenePlayerBike", kStandInColour, true);
    const Vec3 seat{0, 1.35f, 0};
    GameObject& rider = localPiece(engine, model.transform(), "CutScenePlayerRider",
                                   Visual{Shape::None, Vec3::zero(), {}, "intro rider"}, seat);
    models::riderModel(engine, rider.transform(), "CutScenePlayerRider", seat,
                       {kStandInColour, models::personLook(0).skin, palette::kTrousers[1]});
    localPiece(engine, model.transform(), "CutScenePlayerHelmet",
               Visual{Shape::Sphere, {0.42f, 0.36f, 0.46f}, palette::kHelmet, "helmet"},
               models::kHelmetAt);
}

}  // namespace

Ref<CutSceneController> buildCutScene(const LevelFrame& frame) {
    const content::CutScene& intro = frame.layout().cutScene;
    const Vec3 start = frame.onRoute(0, kStandInHeight);
    const Vec3 ahead = frame.onRoute(30, 0);

    GameObject& scene = worldPoint(frame.engine(), frame.root(), "CutScene", start);
    scene.visual().label = "intro";
    GameObject& content = worldPoint(frame.engine(), scene.transform(), "CutSceneParentObj", start);
    content.visual().label = "intro shots";
    Transform& shots = content.transform();

    const Quat along = frame.alongRoute(0);
    // Starts 10 units behind the start in a straight line, using the route's heading at distance
    // 0.
    GameObject& standIn = worldPiece(frame.engine(), shots, "CutScenePlayer",
                                     Visual{Shape::None, Vec3::zero(), {}, "intro rider"},
                                     start - (along * Vec3::forward()) * kStandInLeadIn, along);
    standInModel(frame.engine(), standIn.transform());
    PlayerMove& ride = standIn.addComponent<PlayerMove>();
    ride.GetPlayer = PlayerEnum::CutscenePlayer;
    ride.PlayerSpeed = kStandInLeadIn / static_cast<float>(kIntroLength);

    CutSceneController& controller = scene.addComponent<CutSceneController>();
    controller.IsCutscene = intro.IsCutscene;
    controller.CutSceneParentObj = content;
    // The opening and cut-scene cameras both start switched on. The opening one has depth 2
    // against 1, so the cut-scene view shows only once the shots are off.
    controller.Cameras = {
        Ref<GameObject>(
            shot(frame, shots, "OpeningCamera", frame.beside(-12, 0, 25), ahead, kShotDepth, true)),
        Ref<GameObject>(
            shot(frame, shots, "SecondCamera", frame.beside(3, 4, 1.8f), start, kShotDepth, false)),
        Ref<GameObject>(shot(frame, shots, "CutSceneCamera", frame.beside(-8, 0, 5), ahead,
                             kCutSceneDepth, true)),
    };

    CutScenePlayer& player = scene.addComponent<CutScenePlayer>();
    player.setDuration(kIntroLength);
    scene.addComponent<TimelineSpeed>().newSpeed = intro.newSpeed;
    return Ref<CutSceneController>(controller);
}

// Empty references in `levels` are skipped, and a level without an intro is left as it is. The
// intros all receive the same rider model, animators and screens, and a second call replaces what
// the first one gave.
void handOverIntros(const std::vector<Ref<GameObject>>& levels, const IntroHandOver& handOver) {
    for (const Ref<GameObject>& level : levels) {
        if (!level) continue;
        for (CutSceneController* intro : level->getComponentsInChildren<CutSceneController>(true)) {
            intro->Player = handOver.riderModel;
            intro->Lower = handOver.lower;
            intro->Upper = handOver.upper;
            intro->CanvasObjects = handOver.hiddenScreens;
        }
    }
}

}  // namespace bc::scenes
