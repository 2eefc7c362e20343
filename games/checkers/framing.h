#pragma once

#include "games/checkers/board.h"

// What has to fit the board, whatever its size. Both are created after the board.
namespace vantorel::checkers {

inline Vec2 centreOfBoard(int boardSize) { return Vec2{static_cast<float>(boardSize - 1) / 2}; }

/// On the camera: keeps the whole board in the middle of the screen.
class CameraPivotSetter : public Component {
public:
    explicit CameraPivotSetter(Object& board) : Board(board) {}

    void onCreate() override {
        cam = object().get<Camera>();
        boardSize = sizeOfBoard(*Board);
        object().setPosition(Vec3{centreOfBoard(boardSize), kDepth});
        onLateFrame();
    }
    void onLateFrame() override { cam->size = static_cast<float>(boardSize) + kMargin; }

private:
    static constexpr float kDepth = -10;
    static constexpr float kMargin = 0.5f;

    Ref<Object> Board;
    Ref<Camera> cam;
    int boardSize = 0;
};

/// Lays its object's rectangle over the board, and `margin` beyond it on every side.
class FitToBoard : public Component {
public:
    FitToBoard(Object& board, float margin) : board_(board), margin_(margin) {}

    void onCreate() override {
        const int size = sizeOfBoard(*board_);
        object().setPosition(centreOfBoard(size));
        object().setSize(Vec2{static_cast<float>(size) + 2 * margin_});
    }

private:
    Ref<Object> board_;
    float margin_;
};

} // namespace vantorel::checkers
