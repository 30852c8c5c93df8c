#pragma once
// One level file (levels/01.json to levels/10.json): the route the rider follows and every
// placement along it. Zones on the route are placed by distance along the route (`at`) and a
// sideways offset (`side`, positive to the rider's right); traffic runs on its own paths,
// given as points or as a crossing of the route; enemies fly at world positions.
//
// Everything here is plain data. A scene builder turns it into objects; the content check
// has already made sure that every distance lies on the route and every count fits.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace bc::content {

struct Placement {
    float at = 0;    // distance along the route
    float side = 0;  // sideways offset, positive to the rider's right
};

// A delivery checkpoint ("PaperPoint"): the zone sits on the route at `place.at`, the
// customer stands `place.side` off it.
struct Checkpoint {
    Placement place;
    int noOfItemBox = 1;  // pizzas thrown here
    int itemBoxes = 1;    // parcels shown at the customer once delivered
};

// The shop where special parcels are offered ("ParcelPickUp").
struct ParcelPickUp {
    Placement place;  // the shopkeeper stands `side` off the route
    int parcels = 1;  // parcels on display, loaded one by one when the offer is taken
};

// A customer waiting for the special parcels ("ParcelReceiver").
struct ParcelReceiver {
    Placement place;
    int itemBoxes = 1;  // parcels shown once handed over; one per special parcel
};

struct CashPickup {  // "CashBomb"
    Placement place;
};

struct Balloon {  // "Baloons"
    Placement place;
    float height = 2.5f;  // of the balloon model; its zone reaches down to the road
};

// Mirrors the game's traffic kinds, value for value.
enum class TrafficType { Car = 0, Human = 1, Animal = 2, Train = 3 };

// A straight path across the route: centred on the route at `at`, `length` long, square to
// the route there; the mover starts on the left and heads right, or the other way round.
struct Crossing {
    float at = 0;
    float length = 0;
    bool towardRight = true;
};

// A car, pedestrian or animal on its own path. It runs at `speed` from `startOffset` along the
// path and, at the end of an open path, starts over from the beginning (a closed path simply
// goes round). With `enablerAt` it is switched on when the rider reaches that distance (the
// hurdle enabler) and starts from `startOffset` then; without, it runs from the level's start.
struct TrafficMover {
    TrafficType type = TrafficType::Car;
    std::vector<Vec3> path;  // world points, resolved from a crossing when one was given
    bool closed = false;
    std::optional<Crossing> crossing;
    float speed = 0;
    float startOffset = 0;
    std::optional<float> enablerAt;
    std::string label;
};

// A train on a straight track across the route. Entering the starter zone ("TrainEnabler")
// starts it; its middle runs from the track's start to its end at `speed` and stays there.
struct Train {
    Crossing crossing;
    std::vector<Vec3> track;  // world points of the crossing
    float starterAt = 0;
    float speed = 0;
    int cars = 1;
};

// A prop that a zone on the route switches on ("HurdleEnabler"); it stands beside the route.
struct Hurdle {
    float enablerAt = 0;
    Placement place;
    std::string label;
};

// Scenery switched on once by a zone on the route (the environment patch, tag "Action").
struct EnvironmentPatch {
    Placement place;
    std::string label;
};

// Mirrors the enemy movement modes of the game, value for value.
enum class PlayerBehaviour {
    SmartFollow = 0,
    WaypointFollow = 1,
    SpiralMove = 2,
    SpiralMoveReverse = 3,
    BossFollow = 4
};

struct Enemy {
    PlayerBehaviour Behaviour = PlayerBehaviour::SmartFollow;
    Vec3 position;
    float EnemyFollowSpeed_Normal = 0;
    float EnemyFollowSpeed_Faster = 0;
    float WaypointMoveSped = 0;
    std::vector<Vec3> Waypoint;
    std::optional<Vec3> target;  // the pivot spiral movers circle
    float Rotate_Speed = 30;
    float timeBetweenAttacks = 2;
};

// A bomb dropped `delay` seconds after its combat stretch starts; it blasts 0.3 s later.
struct Bomb {
    Vec3 position;
    float delay = 0;
    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    float power = 3;
};

// A shootable floating target beside the route.
struct FloatingTarget {
    Placement place;
    float height = 3;
};

// Enemies, bombs and targets that come alive when the rider reaches `startAt`.
struct CombatStretch {
    float startAt = 0;
    std::vector<Enemy> enemies;
    std::vector<Bomb> bombs;
    std::vector<FloatingTarget> targets;
};

struct CutScene {
    bool IsCutscene = false;  // skip mode: the level starts at once
    float newSpeed = 1;       // playback speed of the cut-scene player
};

struct ByteColour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct LevelLayout {
    int index = 0;  // level index 0 to 9 (file 01.json is index 0)
    ByteColour planeColor;
    CutScene cutScene;
    std::vector<Vec3> route;
    float routeLength = 0;
    std::vector<Checkpoint> checkpoints;
    std::optional<ParcelPickUp> parcelPickUp;
    std::vector<ParcelReceiver> parcelReceivers;
    std::vector<CashPickup> cashBombs;
    std::vector<Balloon> balloons;
    std::vector<TrafficMover> traffic;
    std::vector<Train> trains;
    std::vector<Hurdle> hurdles;
    std::vector<EnvironmentPatch> patches;
    std::vector<CombatStretch> combat;
    float winTriggerAt = 0;
    std::string note;

    int pizzaCount() const;  // pizzas the checkpoints take together
    int enemyCount() const;  // enemies over all combat stretches
};

}  // namespace bc::content
