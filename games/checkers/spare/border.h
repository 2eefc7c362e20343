#pragma once

#include "games/checkers/board.h"

namespace vantorel::checkers {

struct BorderOptions {
    Template Border;
    Template Corner;
};

/// Lays a frame of pieces round a board that lies in the x-z plane. The frame becomes a child of
/// the board, after its columns.
class BorderGenerator : public With<BorderOptions> {
public:
    void onCreate() override { boardSize = sizeOfBoard(object()); }

    void onStart() override {
        Object& frame = object().child({.name = "Border"});
        frame.setPosition(currentPosition);
        currentRotation = frame.rotation();
        for (int side = 0; side < kSides; ++side) {
            lay(Corner, frame);
            for (int i = 0; i < boardSize; ++i) lay(Border, frame);
            const Quat quarterTurn = turnAbout(kAxisY, 90);
            currentDirection = quarterTurn * currentDirection;
            currentRotation = quarterTurn * currentRotation;
        }
    }

private:
    static constexpr int kSides = 4;

    void lay(const Template& piece, Object& frame) {
        Object& copy = frame.spawn(piece);
        copy.setPosition(currentPosition);
        copy.setRotation(copy.localRotation() * currentRotation);
        currentPosition += currentDirection;
    }

    int boardSize = 0;
    Vec3 currentPosition{-1, 0, -1};
    Quat currentRotation{1, 0, 0, 0};
    Vec3 currentDirection = kAxisZ;
};

} // namespace vantorel::checkers
