#pragma once

#include "games/conquest/country.h"

namespace vantorel::conquest {

/// Turns touches into attacks. A touch that begins on one of a side's countries makes that finger
/// the side's; dragging it over more of the side's countries gathers them, each with a line to the
/// finger; releasing it over a country sends all their troops there, and the finger is nobody's
/// again. Both sides may drag at once.
class PlayerControl : public Component {
public:
    void HandleTouches();
    void HandleTouchBegan(Vec2 point, const Touch& touch);
    void HandleCountrySelection(country& selected, const Touch& touch);
    /// Drops the side's lines and sources, and gives the side this finger.
    void ClearAttackLists(bool red, const Touch& touch);
    void HandleTouchMoved(Vec2 point, const Touch& touch);
    void UpdateLineRendererPosition(bool red, Vec2 point, const Touch& touch);
    void CheckCountryForAttack(Vec2 point, const Touch& touch);
    void HandleCountryForAttack(country& passed, const Touch& touch);
    void HandleCountryForAttackSpecific(bool red, country& source);
    void HandleTouchEnded(Vec2 point, const Touch& touch);
    void DestroyLineRenderers(bool red, const Touch& touch);
    void CheckCountryForAttackEnd(Vec2 point, const Touch& touch);
    /// Empties the sources of the side that the finger `touchID` belongs to.
    void ClearAttackLists(int touchID);
    void HandleCountryForAttackEnd(country& targetCountry, const Touch& touch);
    void RemoveLineRenderer(std::vector<Ref<Object>>& lineList, const country& targetCountry);

    void onFrame() override;

    /// Sets a line's far end, and its arrow head there pointing away from the near end.
    static void stretch(Object& line, Vec2 end);

private:
    /// A side's claim ends with its touch: the system gives the number to a later touch, which
    /// belongs to nobody until it begins on a country.
    static void releaseClaim(const Touch& touch);
};

} // namespace vantorel::conquest
