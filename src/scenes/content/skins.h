#pragma once
// skins.json: the rider's looks, in the order of the rider model's mesh list: 18 rider skins
// (positions 0 to 17) and then the bikes (positions 18 on); plus the three special looks.
// A fresh profile wears skin 0 on bike 18.

#include <string>
#include <vector>

namespace bc::content {

struct RiderLook {
    std::string name;
    std::string colour;  // "#rrggbb", what a front end draws
    std::string avatar;  // which body the skin is rigged for
};

struct BikeLook {
    std::string name;
    std::string colour;
    bool isVespa = false;  // a scooter: rides with the scooter animations
};

struct SpecialLook {
    std::string name;
    std::string colour;
};

struct Skins {
    std::vector<RiderLook> riderSkins;  // exactly 18
    std::vector<BikeLook> bikes;        // at least one
    SpecialLook girlSkin;
    SpecialLook spooderManSkin;
    SpecialLook dirtBikeSkin;

    int lookCount() const { return static_cast<int>(riderSkins.size() + bikes.size()); }
};

}  // namespace bc::content
