#pragma once

#include "gameplay/penguin/myPenguin.h"

namespace floe {

/// What the penguins afloat share: rings on the water while they wait, and telling ground from
/// water when they come down.
class myWaterPenguin : public myPenguin {
protected:
    using myPenguin::myPenguin;

    /// The inner ring's scale pulses to the first value and back to the second.
    void addWaveRings(float pulseOut, float pulseBack);
    /// Rocks through the numbered idle frames and back, for ever.
    void startIdling(int frames);
    /// Dips under and comes up again, each in that time.
    static Action bob(float seconds, std::uint8_t under, std::uint8_t afloat);
    /// Falls behind the penguin by that share of its speed, a step a frame.
    Action driftAstern(float share) const;
    Action diveIntoFinish();

    void splash() const;
    void splashIfInWater() const;
    void makeSaltoHalf() override;

private:
    bool isOnPuzzle() const;

    ClassHook hook_{"myWaterPenguin"};
};

}  // namespace floe
