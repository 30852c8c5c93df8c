#pragma once
// The world's one palette: bright, saturated, few colours, so every level, the menu's view and
// the armory read as one town. Models take their colours from here and nowhere else; a new
// colour is added here first.

#include <array>
#include <cstddef>

#include "platform/engine/visual.h"

namespace bc::scenes::palette {

// Ground and road.
inline constexpr Colour kGrass{0.47f, 0.76f, 0.35f, 1};
inline constexpr Colour kAsphalt{0.29f, 0.31f, 0.36f, 1};
inline constexpr Colour kKerb{0.93f, 0.93f, 0.9f, 1};
inline constexpr Colour kKerbStripe{0.9f, 0.32f, 0.28f, 1};
inline constexpr Colour kLaneMark{1.0f, 0.93f, 0.62f, 1};
inline constexpr Colour kEmbankment{0.62f, 0.52f, 0.38f, 1};
inline constexpr Colour kWater{0.26f, 0.62f, 0.92f, 1};
inline constexpr Colour kRails{0.55f, 0.56f, 0.6f, 1};
inline constexpr Colour kSleepers{0.45f, 0.32f, 0.22f, 1};

// People.
inline constexpr std::array<Colour, 4> kSkinTones{{{0.98f, 0.8f, 0.66f, 1},
                                                   {0.88f, 0.66f, 0.48f, 1},
                                                   {0.67f, 0.45f, 0.3f, 1},
                                                   {0.45f, 0.3f, 0.2f, 1}}};
inline constexpr std::array<Colour, 5> kHair{{{0.15f, 0.11f, 0.09f, 1},
                                              {0.45f, 0.27f, 0.13f, 1},
                                              {0.96f, 0.8f, 0.38f, 1},
                                              {0.82f, 0.35f, 0.15f, 1},
                                              {0.3f, 0.3f, 0.34f, 1}}};
inline constexpr std::array<Colour, 6> kShirts{{{0.95f, 0.35f, 0.35f, 1},
                                                {0.28f, 0.62f, 0.95f, 1},
                                                {0.99f, 0.8f, 0.22f, 1},
                                                {0.45f, 0.8f, 0.45f, 1},
                                                {0.75f, 0.45f, 0.9f, 1},
                                                {1.0f, 0.6f, 0.3f, 1}}};
inline constexpr std::array<Colour, 3> kTrousers{
    {{0.22f, 0.32f, 0.55f, 1}, {0.2f, 0.2f, 0.24f, 1}, {0.7f, 0.6f, 0.42f, 1}}};
inline constexpr Colour kEye{0.1f, 0.1f, 0.14f, 1};
inline constexpr Colour kMouth{0.75f, 0.25f, 0.3f, 1};
inline constexpr Colour kShoe{0.18f, 0.16f, 0.16f, 1};
inline constexpr Colour kHelmet{0.97f, 0.97f, 0.97f, 1};
inline constexpr Colour kVisor{0.2f, 0.25f, 0.35f, 1};

// Vehicles.
inline constexpr std::array<Colour, 6> kCarBodies{{{0.92f, 0.26f, 0.26f, 1},
                                                   {0.2f, 0.5f, 0.92f, 1},
                                                   {0.99f, 0.78f, 0.2f, 1},
                                                   {0.2f, 0.75f, 0.7f, 1},
                                                   {1.0f, 0.55f, 0.2f, 1},
                                                   {0.95f, 0.95f, 0.95f, 1}}};
inline constexpr Colour kGlass{0.55f, 0.8f, 0.96f, 1};
inline constexpr Colour kTyre{0.12f, 0.12f, 0.14f, 1};
inline constexpr Colour kHub{0.82f, 0.82f, 0.85f, 1};
inline constexpr Colour kHeadlight{1.0f, 0.97f, 0.78f, 1};
inline constexpr Colour kTaillight{0.95f, 0.18f, 0.2f, 1};
inline constexpr Colour kBumper{0.35f, 0.36f, 0.4f, 1};
inline constexpr Colour kTrain{0.85f, 0.2f, 0.22f, 1};
inline constexpr Colour kTrainTrim{0.98f, 0.93f, 0.78f, 1};
inline constexpr Colour kBikeSeat{0.15f, 0.15f, 0.17f, 1};
inline constexpr Colour kCarrier{0.35f, 0.35f, 0.38f, 1};

// Animals.
inline constexpr std::array<Colour, 3> kFur{
    {{0.85f, 0.62f, 0.35f, 1}, {0.95f, 0.93f, 0.88f, 1}, {0.35f, 0.26f, 0.2f, 1}}};
inline constexpr Colour kNose{0.12f, 0.1f, 0.1f, 1};

// Buildings and street furniture.
inline constexpr std::array<Colour, 5> kWalls{{{0.98f, 0.72f, 0.6f, 1},
                                               {0.98f, 0.92f, 0.72f, 1},
                                               {0.68f, 0.82f, 0.95f, 1},
                                               {0.85f, 0.72f, 0.92f, 1},
                                               {0.75f, 0.9f, 0.72f, 1}}};
inline constexpr std::array<Colour, 3> kRoofs{
    {{0.82f, 0.33f, 0.25f, 1}, {0.35f, 0.42f, 0.6f, 1}, {0.55f, 0.35f, 0.25f, 1}}};
inline constexpr Colour kDoor{0.55f, 0.33f, 0.2f, 1};
inline constexpr Colour kWindow{0.6f, 0.85f, 0.98f, 1};
inline constexpr Colour kTrunk{0.52f, 0.35f, 0.22f, 1};
inline constexpr std::array<Colour, 3> kLeaves{
    {{0.25f, 0.62f, 0.3f, 1}, {0.38f, 0.72f, 0.3f, 1}, {0.2f, 0.52f, 0.35f, 1}}};
inline constexpr Colour kLampPost{0.3f, 0.32f, 0.36f, 1};
inline constexpr Colour kLamp{1.0f, 0.95f, 0.7f, 1};
inline constexpr Colour kFence{0.97f, 0.95f, 0.9f, 1};
inline constexpr Colour kCounter{0.9f, 0.55f, 0.3f, 1};
inline constexpr Colour kAwning{0.95f, 0.3f, 0.3f, 1};
inline constexpr Colour kProp{0.95f, 0.6f, 0.25f, 1};
inline constexpr Colour kPropStripe{0.97f, 0.97f, 0.95f, 1};
inline constexpr Colour kPatch{0.55f, 0.82f, 0.45f, 1};
inline constexpr Colour kFlower{0.98f, 0.45f, 0.65f, 1};

// Moving props.
inline constexpr Colour kBoat{0.75f, 0.42f, 0.25f, 1};
inline constexpr Colour kSailCloth{0.98f, 0.98f, 0.95f, 1};
inline constexpr Colour kWindmill{0.96f, 0.94f, 0.88f, 1};
inline constexpr Colour kSails{0.6f, 0.32f, 0.25f, 1};
inline constexpr Colour kHelicopter{0.92f, 0.25f, 0.22f, 1};
inline constexpr Colour kRotor{0.16f, 0.16f, 0.18f, 1};
inline constexpr Colour kBird{0.25f, 0.25f, 0.3f, 1};
inline constexpr Colour kBeak{1.0f, 0.7f, 0.2f, 1};

// Things to deliver and pick up.
inline constexpr Colour kPizzaBox{0.93f, 0.72f, 0.42f, 1};
inline constexpr Colour kPizzaPrint{0.88f, 0.25f, 0.2f, 1};
inline constexpr Colour kPizza{0.98f, 0.78f, 0.35f, 1};
inline constexpr Colour kSpecialParcel{0.62f, 0.3f, 0.9f, 1};
inline constexpr Colour kRibbon{1.0f, 0.85f, 0.25f, 1};
inline constexpr Colour kCash{0.3f, 0.76f, 0.36f, 1};
inline constexpr Colour kCashBand{0.98f, 0.92f, 0.6f, 1};
inline constexpr std::array<Colour, 4> kBalloons{{{0.95f, 0.25f, 0.3f, 1},
                                                  {0.25f, 0.55f, 0.95f, 1},
                                                  {0.98f, 0.8f, 0.2f, 1},
                                                  {0.6f, 0.3f, 0.9f, 1}}};
inline constexpr Colour kString{0.95f, 0.95f, 0.95f, 1};

// What a zone shows, and the finish.
inline constexpr Colour kArrow{1.0f, 0.84f, 0.1f, 1};
inline constexpr Colour kHappy{1.0f, 0.85f, 0.2f, 1};
inline constexpr Colour kSad{0.35f, 0.55f, 0.95f, 1};
inline constexpr Colour kParticles{1.0f, 0.55f, 0.85f, 0.8f};
inline constexpr Colour kFinish{0.97f, 0.97f, 0.97f, 1};
inline constexpr Colour kFinishChequer{0.14f, 0.14f, 0.16f, 1};
inline constexpr Colour kFinishGlow{1.0f, 0.92f, 0.35f, 0.45f};
inline constexpr Colour kSparkle{0.4f, 0.9f, 1.0f, 0.5f};
inline constexpr Colour kCashBurst{1.0f, 0.85f, 0.25f, 0.7f};

// One of a palette's colours for a running count, so neighbours differ.
template <size_t N>
constexpr Colour pick(const std::array<Colour, N>& colours, size_t n) {
    return colours[n % N];
}

}  // namespace bc::scenes::palette
