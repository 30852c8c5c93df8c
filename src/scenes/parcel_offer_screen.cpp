/*
 * Lays out the offer screen and wires its two buttons to the `PickParcelEventListner` placed on
 * the screen's root. That component also receives the portrait names and the image that shows
 * them. The screen is returned switched off, so something else has to activate it.
 */
#include "scenes/parcel_offer_screen.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "run/pick_parcel_event_listner.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Colour kPortraitColour{1, 1, 1, 1};

}  // namespace

Ref<GameObject> buildParcelOfferScreen(UiBuilder& ui, Transform& gamePlayCanvas) {
    GameObject& screen = ui.panel(gamePlayCanvas, "parcelScreen", {0, 0, 0, 0.55f});
    GameObject& card = ui.box(screen.transform(), "ParcelOfferCard", kCentre, {0, 0}, {330, 420});
    card.addComponent<Image>().colour = palette::kPanel;
    Transform& at = card.transform();
    PickParcelEventListner& offer = screen.addComponent<PickParcelEventListner>();
    offer.maleImages = {"shopkeeper-male-1", "shopkeeper-male-2", "shopkeeper-male-3"};
    offer.femaleImages = {"shopkeeper-female-1", "shopkeeper-female-2", "shopkeeper-female-3"};
    offer.isFemale = false;
    // Starts on the first male portrait, in line with `isFemale` being false.
    offer.imageToShow = ui.image(at, "imageToShow", offer.maleImages.front(), kPortraitColour, kTop,
                                 {0, 110}, {150, 150});
    ui.label(at, "ParcelOfferTitle", "Special Parcels", kTop, {0, 215}, {300, 44}, 30);
    ui.label(at, "ParcelOfferMsg", "Deliver them for +500 cash", kTop, {0, 260}, {300, 40}, 22);

    // Both click handlers copy this Ref and test it, so a click does nothing once it is empty.
    const Ref<PickParcelEventListner> target(offer);
    Button& yes = ui.button(at, "Yes", "Watch Video", kBottom, {-78, -50}, {140, 60});
    ui.markAsVideo(yes);
    yes.onClick.addListener(offer, [target] {
        if (target) target->Yes();
    });
    Button& no = ui.button(at, "No", "No Thanks", kBottom, {78, -50}, {140, 60});
    no.onClick.addListener(offer, [target] {
        if (target) target->No();
    });
    screen.setActive(false);
    return screen;
}

}  // namespace bc::scenes
