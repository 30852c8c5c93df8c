#pragma once
// The people the rider delivers to: delivery checkpoints ("PaperPoint" zones with a waiting
// customer and the pizzas shown at the customer's feet once delivered), the special-parcel
// shop ("ParcelPickUp", whose zone holds the parcels on display as its only children) and the
// special-parcel customers ("ParcelReceiver").
//
// A customer is never a child of its zone: the zone switches itself off when the pizza is
// thrown, and the customer has to stay to catch it and dance.

namespace bc::scenes {

class LevelFrame;

void buildDeliveries(const LevelFrame& frame);
void buildParcelPickUp(const LevelFrame& frame);
void buildParcelReceivers(const LevelFrame& frame);

}  // namespace bc::scenes
