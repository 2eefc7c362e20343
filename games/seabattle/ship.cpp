/*
 * Lets a ship be dragged, turned and dropped by hand or placed at random, and notices when it has
 * been sunk. A drop runs SnapShip, which frees the old cells, looks for an overlap, moves the
 * hull, takes the new cells and then judges whether the ship counts as placed. Ship and cells
 * point at each other through occupiedCells and seascript, so both are changed together. In battle
 * the ship watches its cells once a frame and scores for the other side when the last is
 * destroyed.
 */
#include "games/seabattle/ship.h"

#include "games/seabattle/match.h"

namespace vantorel::SeaBattle {
namespace {

constexpr int kHeldOrder = 5;
constexpr Colour kCollidingGrey{0.5f, 0.5f, 0.5f, 1};
/// A sunk ship lies under the water, which shows through it; its likeness in the tally fades to
/// a ghost.
constexpr Colour kSunk = rgb(0x5A8FD8).withAlpha(0.45f);
constexpr Colour kGone = kInk.withAlpha(0.2f);
constexpr double kSailSeconds = 0.4;
constexpr double kFadeSeconds = 1;
constexpr double kSnapSeconds = 0.01;
/// How long after it has settled a ship is judged.
constexpr double kDropPause = 0.2;
// Leaves time for the ship to arrive and touch a cell, which sets isInGrid, before ShipStatus asks
// for it.
constexpr double kRandomPause = 0.4;
// Bounds the search when the sea is crowded. After that many misses the ship stays unplaced.
constexpr int kRandomAttempts = 100;

} // namespace

void SeaBattle_ShipBehaviour::sailIn() {
    // Kept so that onPress can refuse the ship while it is still under way.
    sailing_ = moveTo(object(), shipParent->position(), kSailSeconds);
    fadeTo(object(), 1, kFadeSeconds);
}

void SeaBattle_ShipBehaviour::conceal() {
    // Only the hull is disabled and not the whole object, as the ship must go on checking whether
    // it has sunk.
    hull().setEnabled(false);
    turnMark->setActive(false);
}

void SeaBattle_ShipBehaviour::reveal() {
    hull().setEnabled(true);
    // A sunk ship keeps the colour that ShipOver gave it.
    if (!shipIsDestroyed) hull().colour = AiColor;
}

// Placing by hand.

void SeaBattle_ShipBehaviour::onTriggerStay(Collider& other) {
    if (other.object().tag == kCellTag && match().gameStart && !match().startBattle)
        isInGrid = true;
}

void SeaBattle_ShipBehaviour::onPress(const Touch& touch) {
    if (!match().gameStart || match().computersTurn()) return;
    // One finger holds a ship at a time, and a second is ignored until the first lets go.
    if (finger_ != Touch::kNone || sailing_.running()) return;
    finger_ = touch.id;
    // Its last drop may not have settled yet.
    stopRoutines();
    // Without this the save button would stay while the ship is in the air. The routines are
    // stopped first, as a late ShipStatus could set it again.
    isPlaced = false;
    UnmarkCellsAsOccupied();
    match().PlayShipTouched();
}

void SeaBattle_ShipBehaviour::onDrag(const Touch& touch) {
    if (touch.id != finger_ || !touch.dragged || isRandomizingShip) return;
    object().order = kHeldOrder;
    // Until it has touched a cell the ship follows the finger freely. From then on it is kept
    // between the centres of the outermost cells.
    if (!isInGrid) return object().setPosition(touch.world());
    object().setPosition(gridManager->centres().clamp(touch.world()));
    showColliding(gridManager->HighlightCells(object().position(), shipSize, shipOrientation,
                                              shipRotation, *this) != nullptr);
}

void SeaBattle_ShipBehaviour::onRelease(const Touch& touch) {
    if (touch.id != finger_) return;
    finger_ = Touch::kNone;
    object().order = kShipOrder;
    // A ship that never reached the sea goes back to where it came from.
    if (!isInGrid) return object().setPosition(initialaPosition);
    // It may be let go in the very frame in which it grazes the grid from outside.
    mousePosition = gridManager->centres().clamp(object().position());
    // A tap turns the ship, and before SnapShip starts, so that the cells are chosen for the new
    // orientation.
    if (!touch.dragged && !touch.cancelled()) ToggleShipOrientation();
    start(SnapShip(0, true));
}

void SeaBattle_ShipBehaviour::showColliding(bool colliding) {
    isColliding = colliding;
    hull().colour = colliding ? kCollidingGrey : initialColor;
}

void SeaBattle_ShipBehaviour::ToggleShipOrientation() {
    if (isInGrid) quarterTurn();
}

void SeaBattle_ShipBehaviour::quarterTurn() {
    const bool wasVertical = shipOrientation == ShipOrientation::Vertical;
    shipOrientation = wasVertical ? ShipOrientation::Horizontal : ShipOrientation::Vertical;
    // Runs through 0, 90, 180 and 270, and 270 + 90 comes back to 0. The orientation flips with
    // each step, so angle and orientation must change together.
    shipRotation = std::fmod(shipRotation + 90, 360.0f);
    turnTo(object(), shipRotation, kSnapSeconds);
}

Routine SeaBattle_ShipBehaviour::SnapShip(double time, bool sound) {
    co_await seconds(time);
    // Set before reportOverlap, since the collision list may ask which ship was dropped last.
    match().currentShip = this;
    turnMark->setActive(true);
    // A repeated settling doesn't pass through onPress, so the cells of the last one may still be
    // held.
    UnmarkCellsAsOccupied();
    reportOverlap();

    // A four-cell ship that hangs over the edge takes the nearest run of cells that fits.
    const std::optional<Vec2> centre = SnapToGrid(mousePosition, false);
    if (centre) initialaPosition = *centre;
    // With a run of four from column 8 of 10, columns 8 to 11 are moved back to 6 to 9. A run that
    // fits has all its cells, so value() has a centre to give.
    object().setPosition(centre ? *centre : SnapToGrid(mousePosition, true).value());
    // The same choice as for the hull, or the ship would hold other cells than those it lies on.
    MarkCellsAsOccupied(mousePosition, !centre);

    if (sound) match().PlayShipPlaced();
    co_await seconds(kDropPause);
    ShipStatus();
}

// Both ships of an overlap are noted, this one and the holder of the cell. With no overlap the
// list gets a chance to shrink, and the highlights go.
void SeaBattle_ShipBehaviour::reportOverlap() {
    const SeaBattle_GridCell* taken =
        gridManager->HighlightCells(mousePosition, shipSize, shipOrientation, 0, *this);
    showColliding(taken != nullptr);
    if (taken) {
        match().noteColliding(*this);
        match().noteColliding(*taken->seascript);
    } else {
        match().CheckCollisionList();
        gridManager->ClearCellHighlights();
    }
}

void SeaBattle_ShipBehaviour::CheckCollision() {
    // Only the ship that was dropped last settles again, and without a sound.
    if (match().currentShip == this) start(SnapShip(0, false));
}

std::optional<Vec2> SeaBattle_ShipBehaviour::SnapToGrid(Vec2 position, bool fitting) const {
    return gridManager->GetCellPosition(position, shipSize, shipOrientation, fitting);
}

void SeaBattle_ShipBehaviour::MarkCellsAsOccupied(Vec2 position, bool fitting) {
    const SeaBattle_GridManager& grid = *gridManager;
    for (const Vec2 centre :
         fitting ? grid.GetCellPositionsInDirectionRandom(position, shipSize, shipOrientation)
                 : grid.GetCellPositionsInDirection(position, shipSize, shipOrientation)) {
        SeaBattle_GridCell* cell = grid.GetCellAtPosition(centre);
        // Cells of another ship are left alone. A three-cell ship that overlaps one of them holds
        // just two, and ShipStatus then refuses it.
        if (!cell || cell->occupied()) continue;
        cell->seascript = this;
        occupiedCells.emplace_back(cell);
        // The computer's cells stay unpainted, so that its fleet isn't shown.
        if (!match().computersTurn()) cell->render->colour = cell->cellColor;
    }
}

void SeaBattle_ShipBehaviour::UnmarkCellsAsOccupied() {
    // The list holds only cells that this ship took, so no other ship loses one. It is emptied as
    // it is read, and a second call finds nothing to do.
    for (const auto& cell : std::exchange(occupiedCells, {})) {
        cell->seascript = nullptr;
        cell->render->colour = cell->initialColor;
    }
}

void SeaBattle_ShipBehaviour::ShipStatus() {
    isPlaced = isInGrid && std::ssize(occupiedCells) == shipSize;
}

// Placing at random.

void SeaBattle_ShipBehaviour::RandomlyPlaceShip() {
    if (!match().gameStart) return;
    UnmarkCellsAsOccupied();
    hull().colour = initialColor;
    const SeaBattle_GridManager& grid = *gridManager;
    // Used unchecked, as the run is moved inside the grid and each of its centres belongs to a
    // cell.
    const auto taken = [&](Vec2 centre) { return grid.GetCellAtPosition(centre)->occupied(); };
    for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
        match().PlayShipTouched();
        const Vec2 position = grid.randomCentre();
        const auto orientation = static_cast<ShipOrientation>(random().below(2));
        // Tests the very run that settleAtRandom will take, so a ship placed this way overlaps no
        // other.
        if (std::ranges::none_of(
                grid.GetCellPositionsInDirectionRandom(position, shipSize, orientation), taken))
            return settleAtRandom(position, orientation);
    }
}

void SeaBattle_ShipBehaviour::settleAtRandom(Vec2 position, ShipOrientation orientation) {
    // There are two orientations, so one quarter turn is enough to change over.
    if (orientation != shipOrientation) quarterTurn();
    turnMark->setActive(!match().computersTurn());
    const std::optional<Vec2> centre = SnapToGrid(position, true);
    if (!centre) return logInfo("Failed to place ship randomly. Try again.");
    moveTo(object(), *centre, kSnapSeconds).then([] { match().PlayShipPlaced(); });
    // Taken at once, without waiting for the move, so that the next ship's search already sees
    // these cells.
    MarkCellsAsOccupied(position, true);
    after(kRandomPause, [this] { ShipStatus(); });
}

// Sinking.

void SeaBattle_ShipBehaviour::onLateFrame() {
    // While a shot is under way the check waits, and the sinking shows only once it has ended.
    if (!match().gameStart || match().isShooting) return;
    // all_of is true for an empty list, so a ship without cells would count as sunk.
    if (match().startBattle && !occupiedCells.empty()) {
        shipIsDestroyed =
            std::ranges::all_of(occupiedCells, [](const auto& cell) { return cell->destroyed; });
    }
    if (shipIsDestroyed) ShipOver();
}

void SeaBattle_ShipBehaviour::ShipOver() {
    // onLateFrame calls this in each frame after the sinking, but the point may be given only
    // once.
    if (std::exchange(shipOver, true)) return;
    hull().setEnabled(true);
    hull().colour = kSunk;
    visualObject->colour = kGone;
    // Child 0 is the cross that addStrike put on the likeness.
    visualObject->object().childAt(0).setActive(true);
    particle->setActive(true);
    for (const auto& cell : occupiedCells) {
        cell->fireParticle->setActive(false);
        // The hull, which was concealed for the battle, now shows in place of its cells.
        cell->render->setEnabled(false);
    }
    match().award(opposite(side));
}

} // namespace vantorel::SeaBattle
