/*
 * Turns the JSON tree of one level into a LevelLayout, recording faults as it goes rather than
 * stopping at the first bad field. readLevelLayout runs one LevelReader, whose read() takes the
 * sections in a fixed order. The route and the finish come early because later checks measure
 * against route_ and finishAt_, and skip themselves when those are unset. Checkpoints, trains and
 * the stretches where traffic nears the route are kept for a closing check of the train starters.
 * A field that fails keeps its struct default and its entry is often stored anyway, so the layout
 * is fit for use only when no fault was recorded.
 */
#include <cmath>
#include <optional>
#include <string>

#include "scenes/content/content_constants.h"
#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"
#include "scenes/content/route_approaches.h"

namespace bc::content {

namespace {

// Upper bound for any distance before it is compared with a real length; it is the only upper
// bound left when the route could not be read.
constexpr float kLongestDistance = 100000.0f;
constexpr float kWidestSide = 50.0f;
constexpr int kMostItemBoxes = 30;
// At one parcel every 0.25 s, five take about 1.25 s to load, which is the riding time
// kReceiverGap has to cover.
constexpr int kMostParcels = 5;
// The special parcels load one every 0.25 s after the offer is taken, while the rider rides
// on; a receiver closer than this is reached before they are all on the bike.
constexpr float kReceiverGap = 20.0f;
// A pizza thrown this close to a train starter can fly through it (the starter reacts to any
// collider) and start the train early.
constexpr float kStarterPizzaGap = 6.0f;

// Supplies the noun for fault messages. The switch has no default, so the last return only serves
// a value outside the enum.
const char* moverName(TrafficType type) {
    switch (type) {
        case TrafficType::Car:
            return "car";
        case TrafficType::Human:
            return "pedestrian";
        case TrafficType::Animal:
            return "animal";
        case TrafficType::Train:
            return "train";
    }
    return "mover";
}

class LevelReader {
public:
    // Keeps references to all three arguments, so they must outlive the reader; readLevelLayout
    // uses it as a temporary within a single call.
    LevelReader(const Node& root, const LevelRules& rules, LevelLayout& out)
        : root_(root), rules_(rules), out_(out) {}

    void read() {
        // Set before the root is checked, so the index is right even when the document is not an
        // object and nothing else is read.
        out_.index = rules_.index;
        if (!root_.object({"note", "planeColor", "cutScene", "route", "checkpoints", "parcelPickUp",
                           "parcelReceivers", "cashBombs", "balloons", "traffic", "trains",
                           "hurdles", "patches", "combat", "winTrigger"})) {
            return;
        }
        take(root_.optionalMember("note").text(), out_.note);
        readLook();
        // Route, then finish, then the rest: distanceAlong() needs route_ to know where the route
        // ends, and requireBeforeFinish() needs finishAt_. Moved later, these two would leave the
        // earlier sections without those checks, and no fault would show it.
        readRoute();
        readFinish();
        readCheckpoints();
        readParcels();
        readCash();
        readTraffic();
        readTrains();
        readHurdles();
        readPatches();
        readCombat();
        // Has to stay last, because it compares the trains with out_.checkpoints and
        // trafficNearRoute_, which the calls above fill.
        checkTrainStarters();
    }

private:
    // A distance along the route: not negative, not past the route's end.
    std::optional<float> distanceAlong(const Node& node) const {
        auto value = node.number(0, kLongestDistance);
        if (!value) return std::nullopt;
        // The margin of 0.001 absorbs float rounding in the summed length: on a route of 250 a
        // distance of 250.0005 passes and 250.01 is a fault.
        if (route_ && *value > route_->length() + 1e-3f) {
            node.fault(formatNumber(*value) + " is beyond the route's length (" +
                       formatNumber(route_->length()) + ")");
            return std::nullopt;
        }
        return value;
    }

    // Zones the rider acts on must come before the finish: after it the stack is already
    // being unloaded and the level is being judged.
    void requireBeforeFinish(const Node& atNode, float at) const {
        // A distance equal to the finish is a fault too. Nothing is checked when the finish itself
        // could not be read.
        if (finishAt_ && at >= *finishAt_) {
            atNode.fault("must come before the finish (at " + formatNumber(*finishAt_) + ")");
        }
    }

    // Returns whether both numbers were read, not whether the placement obeys the finish rule: one
    // past the finish is faulted but still gives true, so callers can go on comparing its
    // distance.
    bool readPlacement(const Node& node, Placement& place, bool beforeFinish) const {
        const Node atNode = node.member("at");
        bool ok = take(distanceAlong(atNode), place.at);
        if (ok && beforeFinish) requireBeforeFinish(atNode, place.at);
        // The read stands to the left of `&& ok` on purpose. With the operands swapped, a bad `at`
        // would short-circuit the read and a fault in `side` would go unreported. The same pattern
        // recurs in the readers below.
        ok = take(node.member("side").number(-kWidestSide, kWidestSide), place.side) && ok;
        return ok;
    }

    void readLook() {
        if (auto channels = root_.member("planeColor").listOf(4, "channels")) {
            // The order of these pointers fixes the order of the channels in the file: r, g, b, a.
            std::uint8_t* targets[] = {&out_.planeColor.r, &out_.planeColor.g, &out_.planeColor.b,
                                       &out_.planeColor.a};
            for (size_t i = 0; i < 4; ++i) {
                int value = 0;
                // Channels are read one by one, so a bad one keeps its default of 255 while the
                // others are still stored. The range 0 to 255 makes the narrowing to a byte
                // lossless.
                if (take((*channels)[i].integer(0, 255), value)) {
                    *targets[i] = static_cast<std::uint8_t>(value);
                }
            }
        }
        const Node cut = root_.member("cutScene");
        if (cut.object({"IsCutscene", "newSpeed"})) {
            take(cut.member("IsCutscene").flag(), out_.cutScene.IsCutscene);
            take(cut.member("newSpeed").numberAbove(0, 10), out_.cutScene.newSpeed);
        }
    }

    void readRoute() {
        if (auto points = readPointList(root_.member("route"))) {
            out_.route = std::move(*points);
            // Built from out_.route because the points have just been moved out of the local list.
            // If the list was unreadable, route_ stays empty and the geometric checks are skipped.
            route_.emplace(out_.route);
            out_.routeLength = route_->length();
        }
    }

    void readFinish() {
        const Node finish = root_.member("winTrigger");
        if (!finish.object({"at"})) return;
        const Node atNode = finish.member("at");
        if (auto at = distanceAlong(atNode)) {
            // distanceAlong() accepts 0, so a finish at the very start is turned down here.
            // finishAt_ then stays unset, and later sections are not measured against a useless
            // value.
            if (*at <= 0) {
                atNode.fault("must be greater than 0");
                return;
            }
            out_.winTriggerAt = *at;
            finishAt_ = *at;
        }
    }

    void readCheckpoints() {
        const Node list = root_.optionalMember("checkpoints");
        auto items = list.list();
        if (!items) {
            // An absent list counts as no deliveries and is still held against the boxes. A value
            // that exists but is not a list already has its own fault, so it is left at that.
            if (!list.exists() && rules_.boxes) checkDeliveriesAgainstBoxes({}, *rules_.boxes);
            return;
        }
        // Cleared as soon as one entry or field fails, since a default count in the sums below
        // would produce a second, misleading fault about the boxes.
        bool allRead = true;
        for (const Node& item : *items) {
            Checkpoint c;
            if (!item.object({"at", "side", "noOfItemBox", "itemBoxes"})) {
                allRead = false;
                continue;
            }
            bool ok = readPlacement(item, c.place, true);
            const bool pizzas =
                take(item.member("noOfItemBox").integer(1, kMostItemBoxes), c.noOfItemBox);
            const Node boxes = item.member("itemBoxes");
            const bool shown = take(boxes.integer(0, kMostItemBoxes), c.itemBoxes);
            // Compared only when both counts were read. The range of itemBoxes starts at 0, but as
            // noOfItemBox is at least 1, a 0 ends up as a fault here.
            if (pizzas && shown && c.itemBoxes < c.noOfItemBox) {
                boxes.fault("must be at least noOfItemBox (" + std::to_string(c.noOfItemBox) + ")");
            }
            allRead = allRead && ok && pizzas && shown;
            out_.checkpoints.push_back(c);
        }
        if (isBonusLevel(rules_.index) && !items->empty()) {
            list.fault("must be empty: a bonus level has no deliveries");
        }
        // Passing *items is valid only with allRead: entries that are not objects are never
        // stored, so after one of them items[k] and out_.checkpoints[k] would be different
        // deliveries.
        if (allRead && rules_.boxes) checkDeliveriesAgainstBoxes(*items, *rules_.boxes);
    }

    // Each delivered pizza converts the next box of the stack, and the progress bar shows one
    // slot per box and one tick per delivery checkpoint: the pizzas must not outrun the boxes,
    // and on a delivery level there must be one checkpoint of one pizza per box, or the bar
    // never fills.
    void checkDeliveriesAgainstBoxes(const std::vector<Node>& items, int boxes) {
        const std::string table =
            " (amountofBoxes[" + std::to_string(rules_.index) + "] in levels.json)";
        int pizzas = 0;
        for (size_t k = 0; k < out_.checkpoints.size(); ++k) {
            pizzas += out_.checkpoints[k].noOfItemBox;
            // Stops at the first delivery that goes over. With 10 boxes and deliveries of 4, 4 and
            // 3 pizzas, the running total is 4, 8, 11 and the fault lands on the third entry.
            if (pizzas > boxes) {
                items[k].fault("brings the pizzas to " + std::to_string(pizzas) +
                               " but the level starts with " + std::to_string(boxes) + " boxes" +
                               table);
                return;
            }
        }
        // A bonus level has no bar to fill with deliveries, so only the upper limit above applies
        // to it.
        if (isBonusLevel(rules_.index)) return;
        const int ticks = static_cast<int>(out_.checkpoints.size());
        // Each delivery takes at least one pizza and the total is at most `boxes` here, so having
        // `boxes` deliveries or more means exactly one pizza each. With 10 boxes, nine deliveries
        // that include a double one total 10 pizzas but give 9 ticks, and fail.
        if (ticks >= boxes) return;
        const std::string why = " of its " + std::to_string(boxes) + " slots, one per box" + table +
                                ": each box needs a delivery checkpoint of one pizza";
        if (items.empty()) {
            // The list may be absent altogether; the fault still names where it belongs.
            root_.faultAt(
                "/checkpoints",
                "has no delivery, so the progress bar could not fill: it stays at 0" + why);
        } else {
            items.back().fault("is the last delivery and leaves the progress bar at " +
                               std::to_string(ticks) + why);
        }
    }

    void readParcels() {
        const Node pickup = root_.optionalMember("parcelPickUp");
        if (pickup.object({"at", "side", "parcels"})) {
            ParcelPickUp p;
            bool ok = readPlacement(pickup, p.place, true);
            ok = take(pickup.member("parcels").integer(1, kMostParcels), p.parcels) && ok;
            // Stored only when all its numbers were read, so the comparisons with the receivers
            // below never use default values for the shop.
            if (ok) out_.parcelPickUp = p;
            if (isBonusLevel(rules_.index)) {
                pickup.fault(
                    "must not be on a bonus level: its finish unloads only the "
                    "collected cash, never the parcels");
            }
        }
        const Node list = root_.optionalMember("parcelReceivers");
        auto items = list.list();
        if (!items) return;
        // Asks whether a pickup was written at all, not whether it was read: a faulty pickup has
        // its own fault and should not draw this one as well.
        if (!items->empty() && !pickup.exists()) {
            list.fault("need a parcelPickUp: without one every receiver can only be sad");
        }
        for (const Node& item : *items) {
            ParcelReceiver r;
            if (!item.object({"at", "side", "itemBoxes"})) continue;
            const Node atNode = item.member("at");
            const bool placed = readPlacement(item, r.place, true);
            const Node boxes = item.member("itemBoxes");
            const bool counted = take(boxes.integer(1, kMostItemBoxes), r.itemBoxes);
            if (out_.parcelPickUp) {
                const auto& shop = *out_.parcelPickUp;
                // Every receiver hands over all special parcels again, one item box each.
                if (counted && r.itemBoxes < shop.parcels) {
                    boxes.fault("must be at least the pickup's parcels (" +
                                std::to_string(shop.parcels) + ")");
                }
                // With the shop at 100, a receiver at 119 is a fault and one at 120 is accepted. A
                // receiver placed before the shop fails the same test.
                if (placed && r.place.at < shop.place.at + kReceiverGap) {
                    atNode.fault("must be at least " + formatNumber(kReceiverGap) +
                                 " after the parcelPickUp (at " + formatNumber(shop.place.at) +
                                 "): the parcels are still loading before that");
                }
            }
            out_.parcelReceivers.push_back(r);
        }
    }

    void readCash() {
        const bool bonus = isBonusLevel(rules_.index);
        const std::string elsewhere =
            "must be empty: cash pickups belong on the bonus levels (files 04 and 08); on this "
            "level the finish unloads the box stack and collected cash is never paid";
        const Node bombs = root_.optionalMember("cashBombs");
        if (auto items = bombs.list()) {
            // The fault is recorded once on the whole list, and the entries are still read so that
            // their own faults come out in the same run.
            if (!bonus && !items->empty()) bombs.fault(elsewhere);
            for (const Node& item : *items) {
                CashPickup c;
                if (!item.object({"at", "side"})) continue;
                // The reach is tested only after a successful read; otherwise it would judge the
                // default side of 0 and not the value in the file.
                if (readPlacement(item, c.place, true)) checkCollectable(item, c.place);
                out_.cashBombs.push_back(c);
            }
        }
        const Node balloons = root_.optionalMember("balloons");
        if (auto items = balloons.list()) {
            if (!bonus && !items->empty()) balloons.fault(elsewhere);
            for (const Node& item : *items) {
                Balloon b;
                if (!item.object({"at", "side", "height"})) continue;
                if (readPlacement(item, b.place, true)) checkCollectable(item, b.place);
                take(item.member("height").number(0, 20), b.height);
                out_.balloons.push_back(b);
            }
        }
    }

    void checkCollectable(const Node& item, const Placement& place) const {
        // The absolute value applies the same limit to the left and to the right of the route; a
        // pickup exactly at the limit passes.
        if (std::fabs(place.side) > kCollectReach) {
            item.faultAt("/side", "must be within " + formatNumber(kCollectReach) +
                                      " of the route: the rider cannot steer to it");
        }
    }

    // Answers with a crossing only when every field is present and the length is sufficient, so
    // callers can use the result without further tests. `body` must describe the mover that will
    // use the path, and `what` names it in the fault.
    std::optional<Crossing> readCrossing(const Node& node, const Footprint& body,
                                         const char* what) const {
        if (!node.object({"at", "length", "direction"})) return std::nullopt;
        Crossing c;
        bool ok = take(distanceAlong(node.member("at")), c.at);
        const Node lengthNode = node.member("length");
        if (take(lengthNode.numberAbove(0, 1000), c.length)) {
            // The mover waits, starts over or stops at the ends: they must be off the road.
            const float shortest = body.length + 2 * kRouteClearance;
            if (c.length < shortest) {
                lengthNode.fault("must be at least " + formatNumber(shortest) + " so the " + what +
                                 " is clear of the route at both ends");
                ok = false;
            }
        } else {
            ok = false;
        }
        int direction = 0;
        ok = take(node.member("direction").choice({"right", "left"}), direction) && ok;
        // Position 0 in the choice list is "right", so the order of the two names above matters.
        c.towardRight = direction == 0;
        if (!ok) return std::nullopt;
        return c;
    }

    // The two ends of a crossing, square to the route at its distance.
    std::vector<Vec3> crossingPath(const Crossing& c) const {
        // Without a route there is nothing to place the crossing on. The empty path makes callers
        // that ask for two points skip their geometry checks.
        if (!route_) return {};
        const Vec3 centre = route_->positionAt(c.at);
        // Flipping the sign swaps start and end. A crossing of length 20 toward the right begins
        // 10 to the left of the route and ends 10 to its right; toward the left it runs the other
        // way.
        const Vec3 toward = route_->rightAt(c.at) * (c.towardRight ? 1.0f : -1.0f);
        return {centre - toward * (c.length / 2), centre + toward * (c.length / 2)};
    }

    // Traffic that can reach the route after the finish would crash a rider whose level is
    // already won: the fail panel would open over the unloading.
    void checkClearOfFinish(const Node& item, const std::vector<RouteApproach>& approaches) const {
        if (!finishAt_) return;
        for (const RouteApproach& a : approaches) {
            // Compares the far end of the stretch, so an approach that begins before the finish
            // and extends past it is caught as well. One fault per mover is enough, hence the
            // return.
            if (a.routeTo >= *finishAt_) {
                item.fault("comes within " + formatNumber(kRouteClearance) + " of the route at " +
                           formatNumber(a.routeTo) + ", past the finish (at " +
                           formatNumber(*finishAt_) + "): a crash there would fail a won level");
                return;
            }
        }
    }

    void readTraffic() {
        auto items = root_.optionalMember("traffic").list();
        if (!items) return;
        for (const Node& item : *items) {
            TrafficMover m;
            if (!item.object({"type", "path", "closed", "crossing", "speed", "startOffset",
                              "enablerAt", "label", "note"})) {
                // Placeholders go into both lists so that positions keep matching the file:
                // checkTrainStarters() builds the name /traffic/<index> from the position in
                // trafficNearRoute_.
                out_.traffic.push_back(m);
                trafficNearRoute_.emplace_back();
                continue;
            }
            bool ok = true;
            int type = 0;
            ok = take(item.member("type").choice({"Car", "Human", "Animal"}), type) && ok;
            // The cast relies on the choice list having the order of TrafficType: Car 0, Human 1,
            // Animal 2. Train is not offered here, as trains have their own section. An unreadable
            // type falls back to Car, but `ok` is false by then.
            m.type = static_cast<TrafficType>(type);
            const Footprint body = moverFootprint(m.type);
            const bool hasPath = item.has("path"), hasCrossing = item.has("crossing");
            if (hasPath && hasCrossing) {
                item.fault("has both a path and a crossing; give one");
                ok = false;
            } else if (!hasPath && !hasCrossing) {
                item.fault("needs a path or a crossing");
                ok = false;
            }
            // When both forms are given, the path is still read so that its faults are reported,
            // and the crossing is left alone.
            if (hasPath) {
                ok = take(readPointList(item.member("path")), m.path) && ok;
                const Node closed = item.optionalMember("closed");
                // An absent `closed` is fine and means open; one that exists but is not a flag
                // makes the entry fail.
                ok = (take(closed.flag(), m.closed) || !closed.exists()) && ok;
            } else if (item.has("closed")) {
                item.faultAt("/closed", "only a path can be closed");
            }
            if (hasCrossing && !hasPath) {
                // This is an assignment inside the condition: the result is stored in m.crossing
                // and then tested for a value.
                if ((m.crossing = readCrossing(item.member("crossing"), body, moverName(m.type)))) {
                    m.path = crossingPath(*m.crossing);
                } else {
                    ok = false;
                }
            }
            ok = take(item.member("speed").numberAbove(0, 40), m.speed) && ok;
            const Node offset = item.optionalMember("startOffset");
            // Needs m.path, so it has to come after the path or crossing is resolved. An offset
            // equal to the length is refused: on a path of 60, an offset of 59.9 passes and 60
            // does not.
            if (take(offset.number(0, kLongestDistance), m.startOffset) && m.path.size() >= 2) {
                const float length = PathGeometry(m.path, m.closed).length();
                if (m.startOffset >= length) {
                    offset.fault(formatNumber(m.startOffset) + " is beyond the path's length (" +
                                 formatNumber(length) + ")");
                }
            }
            if (item.has("enablerAt")) {
                float at = 0;
                // The optional is filled only from a good distance. A bad one leaves it empty,
                // which otherwise means running from the level's start, so the recorded fault is
                // the only trace.
                if (take(distanceAlong(item.member("enablerAt")), at)) m.enablerAt = at;
            }
            take(item.optionalMember("label").text(), m.label);
            std::string note;  // for the level's authors only
            take(item.optionalMember("note").text(), note);
            // Crossings are left out because readCrossing() has already held their length to the
            // same clearance, and a closed path has no ends to start over from.
            if (ok && hasPath && !m.closed) checkOpenEnds(item, m, body);
            // Where it comes near the route; the finish and the train starters are checked
            // against these.
            std::vector<RouteApproach> near;
            // Computed only for an entry that was read in full, since a path or mover made of
            // defaults would yield false approaches. Otherwise `near` stays empty and the checks
            // that use it find nothing.
            if (ok && route_ && m.path.size() >= 2) {
                near = routeApproaches(*route_, PathGeometry(m.path, m.closed), kRouteClearance);
            }
            checkClearOfFinish(item, near);
            // Exactly one element is added per entry, empty or not, in step with out_.traffic.
            // `near` is moved away here, so the finish check has to come first.
            trafficNearRoute_.push_back(std::move(near));
            out_.traffic.push_back(std::move(m));
        }
    }

    // At the end of an open path the mover starts over from the beginning: both ends have to
    // be off the road, or it appears in front of the rider.
    void checkOpenEnds(const Node& item, const TrafficMover& m, const Footprint& body) const {
        if (!route_) return;
        // Half the body is added because the path carries the mover's middle. With a clearance of
        // 3 and a body of 4, each end must be 5 from the route. The path must not be empty, as its
        // first and last points are taken.
        const float needed = kRouteClearance + body.length / 2;
        for (const Vec3& end : {m.path.front(), m.path.back()}) {
            if (route_->nearest(end).offset < needed) {
                item.faultAt("/path", "must start and end at least " + formatNumber(needed) +
                                          " from the route: the " + moverName(m.type) +
                                          " starts over from there");
                return;
            }
        }
    }

    void readTrains() {
        auto items = root_.optionalMember("trains").list();
        if (!items) return;
        for (const Node& item : *items) {
            Train t;
            if (!item.object({"crossing", "starterAt", "speed", "cars", "note"})) {
                // A default train holds the place of an entry that is not an object, because
                // checkTrainStarters() pairs out_.trains[i] with entry i of the file.
                out_.trains.push_back(t);
                continue;
            }
            // Read before the crossing, since the number of cars goes into the footprint and so
            // into the shortest length allowed. If it fails, the default of one car is used.
            take(item.member("cars").integer(1, 12), t.cars);
            const Footprint body = moverFootprint(TrafficType::Train, t.cars);
            const Node crossingNode = item.member("crossing");
            auto crossing = readCrossing(crossingNode, body, "train");
            if (crossing) {
                t.crossing = *crossing;
                t.track = crossingPath(t.crossing);
                requireBeforeFinish(crossingNode.member("at"), t.crossing.at);
            }
            const Node starter = item.member("starterAt");
            // The read comes first in the condition, so a missing starter is reported even when
            // the crossing was unusable. A starter at the same distance as the crossing is a fault
            // too, as it would give no warning.
            if (take(distanceAlong(starter), t.starterAt) && crossing &&
                t.starterAt >= t.crossing.at) {
                starter.fault("must come before the crossing (at " + formatNumber(t.crossing.at) +
                              "): it is the train's warning");
            }
            take(item.member("speed").numberAbove(0, 60), t.speed);
            std::string note;
            take(item.optionalMember("note").text(), note);
            out_.trains.push_back(std::move(t));
        }
    }

    // A train starter reacts to anything that enters it, not only the rider.
    void checkTrainStarters() const {
        auto items = root_.optionalMember("trains").list();
        if (!items || !route_) return;
        for (size_t i = 0; i < out_.trains.size() && i < items->size(); ++i) {
            const Train& train = out_.trains[i];
            // Fetched as optional because readTrains() has already reported a missing starterAt;
            // asking for it as required would record the same fault twice.
            const Node starter = (*items)[i].optionalMember("starterAt");
            if (!starter.exists()) continue;
            for (size_t c = 0; c < out_.checkpoints.size(); ++c) {
                // Works in both directions along the route: with the starter at 100, deliveries at
                // 95 and 105 are faults, while 94 and 106 pass.
                if (std::fabs(out_.checkpoints[c].place.at - train.starterAt) < kStarterPizzaGap) {
                    starter.fault("must be at least " + formatNumber(kStarterPizzaGap) +
                                  " from /checkpoints/" + std::to_string(c) +
                                  ": a thrown pizza would start the train");
                }
            }
            for (size_t t = 0; t < trafficNearRoute_.size(); ++t) {
                for (const RouteApproach& a : trafficNearRoute_[t]) {
                    // The stretch is widened by 1 at each end, so an approach from 40 to 46 rules
                    // out starters from 39 to 47. The break leaves only this mover's approaches,
                    // so each mover is named at most once per starter.
                    if (train.starterAt >= a.routeFrom - 1 && train.starterAt <= a.routeTo + 1) {
                        starter.fault("is crossed by /traffic/" + std::to_string(t) +
                                      ", which would start the train");
                        break;
                    }
                }
            }
        }
    }

    void readHurdles() {
        auto items = root_.optionalMember("hurdles").list();
        if (!items) return;
        for (const Node& item : *items) {
            Hurdle h;
            if (!item.object({"enablerAt", "at", "side", "label"})) continue;
            const Node enabler = item.member("enablerAt");
            const bool enabled = take(distanceAlong(enabler), h.enablerAt);
            // Passes false because a hurdle may stand past the finish. Both rules below need the
            // placement, and the second also needs a readable enabler.
            if (readPlacement(item, h.place, false)) {
                if (std::fabs(h.place.side) < kRouteClearance) {
                    item.faultAt("/side", "must be at least " + formatNumber(kRouteClearance) +
                                              " from the route: hurdles stand beside the road");
                }
                if (enabled && h.enablerAt >= h.place.at) {
                    enabler.fault("must come before the hurdle (at " + formatNumber(h.place.at) +
                                  "): it switches the hurdle on as the rider approaches");
                }
            }
            take(item.optionalMember("label").text(), h.label);
            out_.hurdles.push_back(h);
        }
    }

    void readPatches() {
        auto items = root_.optionalMember("patches").list();
        if (!items) return;
        for (const Node& item : *items) {
            EnvironmentPatch p;
            if (!item.object({"at", "side", "label"})) continue;
            // The result is not needed: no later rule depends on the placement, and the patch is
            // stored with defaults for whatever failed.
            readPlacement(item, p.place, false);
            take(item.optionalMember("label").text(), p.label);
            out_.patches.push_back(p);
        }
    }

    // Fills an enemy that the caller has already added to its stretch, so leaving early still
    // counts it and does not upset the comparison with the level record.
    void readEnemy(const Node& node, Enemy& e) const {
        if (!node.object({"Behaviour", "position", "EnemyFollowSpeed_Normal",
                          "EnemyFollowSpeed_Faster", "WaypointMoveSped", "Waypoint", "target",
                          "Rotate_Speed", "timeBetweenAttacks"})) {
            return;
        }
        int behaviour = 0;
        const bool known = take(node.member("Behaviour")
                                    .choice({"SmartFollow", "WaypointFollow", "SpiralMove",
                                             "SpiralMoveReverse", "BossFollow"}),
                                behaviour);
        // Relies on the names above having the same order as PlayerBehaviour. An unknown name
        // gives SmartFollow, which is why `known` is kept separately.
        e.Behaviour = static_cast<PlayerBehaviour>(behaviour);
        take(readSpacePoint(node.member("position")), e.position);
        const Node target = node.optionalMember("target");
        if (target.exists()) {
            if (auto pivot = readSpacePoint(target)) e.target = *pivot;
        }
        take(node.optionalMember("Rotate_Speed").number(-360, 360), e.Rotate_Speed);
        take(node.optionalMember("timeBetweenAttacks").numberAbove(0, 60), e.timeBetweenAttacks);
        // Which fields a mover needs depends on its mode; with no known mode that is unknown.
        if (!known) return;
        // The boss keeps its own fixed retreat speeds; every other mode follows in depth.
        if (e.Behaviour != PlayerBehaviour::BossFollow) {
            take(node.member("EnemyFollowSpeed_Normal").number(0, 500), e.EnemyFollowSpeed_Normal);
            take(node.member("EnemyFollowSpeed_Faster").number(0, 500), e.EnemyFollowSpeed_Faster);
        }
        if (e.Behaviour == PlayerBehaviour::WaypointFollow) {
            take(node.member("WaypointMoveSped").numberAbove(0, 500), e.WaypointMoveSped);
            const Node track = node.member("Waypoint");
            if (auto points = track.list()) {
                if (points->empty()) track.fault("a waypoint mover needs at least one waypoint");
                for (const Node& p : *points) {
                    // A bad point is dropped and the good ones move up, so e.Waypoint can be
                    // shorter than the list in the file.
                    if (auto point = readSpacePoint(p)) e.Waypoint.push_back(*point);
                }
            }
        }
    }

    void readBomb(const Node& node, Bomb& b) const {
        if (!node.object({"position", "delay", "ExplosionRadius", "ExplosionForce", "power"})) {
            return;
        }
        const Node positionNode = node.member("position");
        const bool placed = take(readSpacePoint(positionNode), b.position);
        take(node.optionalMember("delay").number(0, 60), b.delay);
        // True when the radius was read or is absent, in which case the default of 20 really
        // applies. A radius that is present but bad gives false, so the blast check does not judge
        // a radius nobody wrote.
        const bool sized =
            take(node.optionalMember("ExplosionRadius").numberAbove(0, 200), b.ExplosionRadius) ||
            !node.has("ExplosionRadius");
        take(node.optionalMember("ExplosionForce").number(0, 100000), b.ExplosionForce);
        take(node.optionalMember("power").number(0, 100), b.power);
        if (placed && sized && route_) {
            const Vec3 nearest = route_->positionAt(route_->nearest(b.position).along);
            const float gap = distance(nearest, b.position);
            // Touching counts as inside: with the default radius of 20, a bomb 20 from the route
            // is a fault and one at 20.5 passes.
            if (gap <= b.ExplosionRadius) {
                positionNode.fault(
                    "is " + formatNumber(gap) + " from the route, inside its ExplosionRadius (" +
                    formatNumber(b.ExplosionRadius) + "): the blast would reach the rider");
            }
        }
    }

    void readCombat() {
        const Node list = root_.optionalMember("combat");
        auto stretches = list.list();
        bool allRead = true;
        if (stretches) {
            for (const Node& node : *stretches) {
                CombatStretch s;
                if (!node.object({"startAt", "enemies", "bombs", "targets"})) {
                    allRead = false;
                    continue;
                }
                take(distanceAlong(node.member("startAt")), s.startAt);
                const Node enemyList = node.member("enemies");
                if (auto enemies = enemyList.list()) {
                    for (const Node& e : *enemies) {
                        // Added before it is read, so an enemy with faulty fields still counts
                        // toward enemyCount(). The reference from back() is used at once, before
                        // the next addition can move the elements.
                        s.enemies.emplace_back();
                        readEnemy(e, s.enemies.back());
                    }
                } else {
                    // Without a readable enemy list the total would come out too low, so the
                    // comparison with the level record is dropped.
                    allRead = false;
                }
                if (auto bombs = node.optionalMember("bombs").list()) {
                    for (const Node& b : *bombs) {
                        s.bombs.emplace_back();
                        readBomb(b, s.bombs.back());
                    }
                }
                if (auto targets = node.optionalMember("targets").list()) {
                    for (const Node& t : *targets) {
                        FloatingTarget target;
                        if (!t.object({"at", "side", "height"})) continue;
                        readPlacement(t, target.place, false);
                        take(t.member("height").number(0, 50), target.height);
                        s.targets.push_back(target);
                    }
                }
                out_.combat.push_back(std::move(s));
            }
        }
        // The level ends when as many enemies are killed as its record lists: fewer placed
        // enemies than that can never end it by kills, more would end it early.
        if (allRead && rules_.enemyCount && out_.enemyCount() != *rules_.enemyCount) {
            const std::string message =
                "hold " + std::to_string(out_.enemyCount()) + " enemies but the level record has " +
                std::to_string(*rules_.enemyCount) + " (Levels[" + std::to_string(rules_.index) +
                "]._enemyData in levels.json)";
            // An absent list counts as 0 enemies, which is a fault unless the record also has 0.
            // There is no node to carry it then, so it is recorded on the root under the place
            // where the list belongs.
            if (list.exists()) {
                list.fault(message);
            } else {
                root_.faultAt("/combat", message);
            }
        }
    }

    const Node& root_;
    const LevelRules& rules_;
    LevelLayout& out_;
    // Empty until readRoute() succeeds; code that uses it must test it first.
    std::optional<PathGeometry> route_;
    std::optional<float> finishAt_;
    std::vector<std::vector<RouteApproach>> trafficNearRoute_;  // by traffic index
};

}  // namespace

// Expects `out` freshly constructed: the reader appends to its lists, and both the totals and the
// matching by index count from their first element.
void readLevelLayout(const Node& root, const LevelRules& rules, LevelLayout& out) {
    LevelReader(root, rules, out).read();
}

}  // namespace bc::content
