#pragma once
// How the picture families fill the one table the library looks names up in.

#include <map>
#include <string>

#include "app/view/pictures/pictures.h"

namespace bc::pictures {

struct PictureTable {
    std::map<std::string, Picture, std::less<>> byName;
    // Families: a prefix followed by a number ("shop-item-" + 7).
    std::map<std::string, Picture, std::less<>> byPrefix;

    void add(std::string name, DrawPicture draw) { byName[std::move(name)] = {draw, false}; }
    void addFace(std::string name, DrawPicture marks = nullptr) {
        byName[std::move(name)] = {marks, true};
    }
    void addFamily(std::string prefix, DrawPicture draw) {
        byPrefix[std::move(prefix)] = {draw, false};
    }
};

void addIconPictures(PictureTable& table);
void addSoundPictures(PictureTable& table);
void addMeterPictures(PictureTable& table);
void addPortraitPictures(PictureTable& table);
void addEffectPictures(PictureTable& table);
void addFacePictures(PictureTable& table);

}  // namespace bc::pictures
